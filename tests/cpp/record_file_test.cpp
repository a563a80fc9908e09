/*
 * Checks first the test for one JSON value per line, then the log commands, each run by name in a
 * fresh temporary home. Most tests store exact bytes in barnlow-log.jsonl, run a command and
 * compare both its answer and the bytes left on disk, as line feeds and damaged bytes matter here.
 * Appends must take a whole batch or nothing, loads must not hide an unreadable log, and
 * set-asides must keep earlier ones. The last tests cover the device id file and the error texts
 * when the data folder can't be made or found.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "lib/platform/platform.h"
#include "lib/record/json_line.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

// The depth counts the outermost array too: nested(2) is "[[]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Each test gets a new fixture and so its own home; file() only names the log's path and creates
// nothing.
struct RecordFile : ::testing::Test {
  TempHome home;
  fs::path file() const { return home.data_folder() / "barnlow-log.jsonl"; }
  // The inner braces make a JSON object, while a call such as append({"2", "3"}) passes an array
  // of two texts.
  Reply append(json lines) { return run("append_events", {{"lines", std::move(lines)}}); }
};

}  // namespace

TEST(JsonLine, AcceptsAndRefuses) {
  const char* accepted[] = {"null", "3", "-0.5e+7", "\"x\"", "{}", "[]", " {\"a\" : [1, true, {\"b\":null}]}\t",
                            "\"\\uD800\"", "\"\\udc00\\u0041\"", "1e400", "\"caf\xC3\xA9 \xF0\x9F\x90\x84\"",
                            "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\""};
  for (const char* line : accepted) EXPECT_TRUE(is_one_json_value(line)) << line;
  // Raw bytes are held to stricter rules than escapes: \xED\xA0\x80 encodes a surrogate and
  // \xC0\xAF is an overlong slash, so neither is UTF-8. A leading byte order mark is refused as
  // well.
  const char* refused[] = {"", "   ", "1 2", "{} {}", "[1,]", "{\"a\":1,}", "{a:1}", "01", "1.", ".5", "+1", "NaN",
                           "Infinity", "-Infinity", "nul", "tru", "'x'", "\"a", "\"\\x\"", "\"\\u12G4\"",
                           "\"tab\there\"", "\"\xC3\"", "\"\xED\xA0\x80\"", "\"\xC0\xAF\"", "\xEF\xBB\xBF{}",
                           "[1 2]", "{\"a\" 1}", "{\"a\":}", "[", "]", "{\"a\":1"};
  for (const char* line : refused) EXPECT_FALSE(is_one_json_value(line)) << line;
  // The length of 5 keeps the zero byte; without it the text would end at "a and be refused merely
  // as unclosed.
  EXPECT_FALSE(is_one_json_value(std::string("\"a\0b\"", 5)));
}

TEST(JsonLine, NestingLimit) {
  EXPECT_TRUE(is_one_json_value(nested(kMaxJsonDepth)));
  EXPECT_FALSE(is_one_json_value(nested(kMaxJsonDepth + 1)));
  // Objects and arrays share one limit, so a single array around the deepest allowed objects is
  // one level too many. The number inside adds no level.
  std::string objects;
  for (int i = 0; i < kMaxJsonDepth; ++i) objects += "{\"k\":";
  EXPECT_TRUE(is_one_json_value(objects + "1" + std::string(kMaxJsonDepth, '}')));
  EXPECT_FALSE(is_one_json_value("[" + objects + "1" + std::string(kMaxJsonDepth, '}') + "]"));
  EXPECT_FALSE(is_one_json_value(std::string(100000, '[')));
}

TEST_F(RecordFile, FirstAppendCreatesTheFile) {
  EXPECT_TRUE(Succeeds(append({"{}"})));
  EXPECT_EQ(read_file(file()), "{}\n");
}

TEST_F(RecordFile, LeadLineFeedOnlyWhenTheLastLineIsOpen) {
  // The open line b is closed first, or the new record would join it as b1.
  write_file(file(), "a\nb");
  EXPECT_TRUE(Succeeds(append({"1"})));
  EXPECT_EQ(read_file(file()), "a\nb\n1\n");

  // An empty file has no open line, so no blank line may appear at its start.
  write_file(file(), "");
  EXPECT_TRUE(Succeeds(append({"2", "3"})));
  EXPECT_EQ(read_file(file()), "2\n3\n");

  // Even an empty batch closes an open last line; the second one finds it closed and adds nothing.
  write_file(file(), "x");
  EXPECT_TRUE(Succeeds(append(json::array())));
  EXPECT_EQ(read_file(file()), "x\n");
  EXPECT_TRUE(Succeeds(append(json::array())));
  EXPECT_EQ(read_file(file()), "x\n");
}

TEST_F(RecordFile, LineBreaksInsideALineBecomeSpaces) {
  // \r and \n each become one space, so a \r\n pair leaves two.
  EXPECT_TRUE(Succeeds(append({"{\"note\":\"one\r\ntwo\"}", "[1,\n2]\r\n"})));
  EXPECT_EQ(read_file(file()), "{\"note\":\"one  two\"}\n[1, 2]  \n");
}

TEST_F(RecordFile, ABadLineRefusesTheWholeBatch) {
  // The bad line stands between two good ones: the {} before it must not reach the file either.
  for (const char* bad : {"not json", "", "   ", "1 2", "NaN"}) {
    EXPECT_TRUE(FailsWith(append({"{}", bad, "2"}), "bad record")) << bad;
  }
  // A refused batch may leave the log created, but empty.
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_EQ(read_file(file()), "");

  // The open line shows that a refusal doesn't write the closing line feed either.
  write_file(file(), "old");
  EXPECT_TRUE(FailsWith(append({nested(kMaxJsonDepth + 1)}), "bad record"));
  EXPECT_EQ(read_file(file()), "old");
  EXPECT_TRUE(Succeeds(append({nested(kMaxJsonDepth), "null", "\"\\uD800\""})));
  EXPECT_EQ(read_file(file()), "old\n" + nested(kMaxJsonDepth) + "\nnull\n\"\\uD800\"\n");
}

TEST_F(RecordFile, LoadAnswersTheFileAsStored) {
  // A missing log reads as empty, and reading must not create it.
  EXPECT_EQ(run("load_log").value, "");
  EXPECT_FALSE(fs::exists(file()));
  write_file(file(), "{}\n\n[1]");
  EXPECT_EQ(run("load_log").value, "{}\n\n[1]");
}

TEST_F(RecordFile, LoadReplacesDamagedBytesAndKeepsTheRest) {
  // \xFF and \xFE each turn into one U+FFFD, while the valid \xC3\xA9 stays.
  write_file(file(), "{\"a\":1}\n{\"b\":\"\xFF\xFE\"}\n{\"c\":\"\xC3\xA9\"}\n");
  auto r = run("load_log");
  ASSERT_TRUE(Succeeds(r));
  EXPECT_EQ(r.value, "{\"a\":1}\n{\"b\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}\n{\"c\":\"\xC3\xA9\"}\n");
  // dump() throws on invalid UTF-8 by default, so a damaged byte left in place would break the
  // reply.
  EXPECT_NO_THROW(r.value.dump());
}

TEST_F(RecordFile, ZeroedBytesBesideDamagedOnesLoseNothingAfterThem) {
  // A crash can leave a run of zero bytes in the file next to damaged ones.
  const std::string stored = std::string("{\"a\":1}\n") + std::string(4, '\0') + "\xFF\n{\"c\":2}\n";
  write_file(file(), stored);
  auto r = run("load_log");
  ASSERT_TRUE(Succeeds(r));
  std::string replaced;
  // Four zero bytes and one \xFF give five replacement characters.
  for (int i = 0; i < 5; ++i) replaced += "\xEF\xBF\xBD";
  EXPECT_EQ(r.value, "{\"a\":1}\n" + replaced + "\n{\"c\":2}\n");
}

TEST_F(RecordFile, AnUnreadableFileIsAnErrorNotAnEmptyLog) {
  // This makes a folder at the log's own path, so something exists there that can't be read as a
  // log.
  fs::create_directories(file());
  EXPECT_TRUE(FailsWith(run("load_log"), file().string() + " is not a regular file"));
}

TEST_F(RecordFile, SetAsideMovesTheFile) {
  EXPECT_EQ(run("set_aside_log").value, "");
  EXPECT_FALSE(fs::exists(home.data_folder() / "backups"));

  write_file(file(), "{}\n");
  auto r = run("set_aside_log");
  ASSERT_TRUE(Succeeds(r));
  const std::string path = r.value;
  EXPECT_TRUE(std::regex_match(path, std::regex(".*/backups/set-aside-[0-9]+\\.jsonl"))) << path;
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(read_file(path), "{}\n");
  EXPECT_EQ(run("load_log").value, "");
  EXPECT_TRUE(Succeeds(append({"1"})));
  EXPECT_EQ(read_file(file()), "1\n");
}

TEST_F(RecordFile, SetAsideNeverReplacesAnEarlierOne) {
  using namespace std::chrono;
  // Whole seconds, as in the names of the set-aside files.
  const auto now = duration_cast<seconds>(platform::now().time_since_epoch()).count();
  const fs::path backups = home.data_folder() / "backups";
  // Earlier set-asides of this second and the next, so the clock can't slip past them.
  for (auto s : {now, now + 1}) write_file(backups / ("set-aside-" + std::to_string(s) + ".jsonl"), "earlier\n");
  // The names for this second and the next are taken, and all three rounds may fall within one
  // second, so each must find a free name.
  for (int i = 0; i < 3; ++i) {
    write_file(file(), std::to_string(i) + "\n");
    auto r = run("set_aside_log");
    ASSERT_TRUE(Succeeds(r));
    EXPECT_EQ(read_file(r.value.get<std::string>()), std::to_string(i) + "\n");
  }
  size_t earlier = 0, files = 0;
  for (const auto& entry : fs::directory_iterator(backups)) {
    ++files;
    earlier += read_file(entry.path()) == "earlier\n";
  }
  // Two earlier files and three new ones: a replaced file would lower one of the counts.
  EXPECT_EQ(files, 5u);
  EXPECT_EQ(earlier, 2u);
}

TEST_F(RecordFile, DeviceIdIsMadeOnceAndReadBack) {
  auto first = run("device_id");
  ASSERT_TRUE(Succeeds(first));
  EXPECT_TRUE(std::regex_match(first.value.get<std::string>(), std::regex("d[0-9a-f]{16}"))) << first.value;
  EXPECT_EQ(read_file(home.data_folder() / "device-id.txt"), first.value.get<std::string>());
  EXPECT_EQ(run("device_id").value, first.value);

  // White space around a stored id, U+00A0 included, is ignored on reading but left in the file.
  // The literal is split because abc would otherwise be read as more hex digits.
  write_file(home.data_folder() / "device-id.txt", " \xC2\xA0" "abc \t\n");
  EXPECT_EQ(run("device_id").value, "abc");
  EXPECT_EQ(read_file(home.data_folder() / "device-id.txt"), " \xC2\xA0" "abc \t\n");

  // A blank id or one that isn't UTF-8 is replaced by a new one, which is stored at once.
  for (const char* unusable : {"\n", "\xFF" "abc"}) {
    write_file(home.data_folder() / "device-id.txt", unusable);
    auto fresh = run("device_id").value.get<std::string>();
    EXPECT_TRUE(std::regex_match(fresh, std::regex("d[0-9a-f]+"))) << fresh;
    EXPECT_EQ(read_file(home.data_folder() / "device-id.txt"), fresh);
  }
}

TEST(DataFolder, FailureTextsAnswerEveryCommandOfTheFolder) {
  TempHome home;
  const std::pair<const char*, json> calls[] = {
      {"append_events", {{"lines", {"1"}}}}, {"load_log", json::object()}, {"set_aside_log", json::object()},
      {"device_id", json::object()},         {"save_photo", {{"id", "p1"}, {"data", std::string(200, 'A')}}},
      {"read_photo", {{"id", "p1"}}},        {"list_photos", json::object()},
      {"delete_photo", {{"id", "p1"}}}};
  // A plain file takes the place of a parent folder, so the data folder can't be made.
  write_file(home.root() / "data", "a file where the folder should be");
  for (const auto& [name, args] : calls) EXPECT_TRUE(FailsWith(run(name, args), "Not a directory (os error 20)")) << name;

  // Both must go, since HOME is the usual fallback when XDG_DATA_HOME is unset.
  home.env().unset("XDG_DATA_HOME");
  home.env().unset("HOME");
  for (const auto& [name, args] : calls) EXPECT_TRUE(FailsWith(run(name, args), "no application data folder")) << name;
}
