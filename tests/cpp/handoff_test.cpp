/*
 * Checks that links, phone numbers, folders and mail are passed to the desktop's handlers, and
 * that refused values start nothing. A private session has fake handlers that append a line to a
 * calls file, and the tests compare those lines. Accepted values are waited for by count, while
 * refused ones can only be checked by pausing and finding the file empty. The calls file is shared
 * by the suite, so it is removed before each test and between the stages of one.
 */
#include <gtest/gtest.h>

#include "support/desktop_session.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

// One private desktop session for the suite: GLib keeps the first session bus and
// XDG folders it sees for the life of the process.
class HandOff : public ::testing::Test {
 public:
  static void SetUpTestSuite() { session_ = new DesktopSession(); }
  static void TearDownTestSuite() {
    delete session_;
    session_ = nullptr;
  }
  // Old lines would count towards the number a test waits for. Removing a file that isn't there is
  // no error, so the first test needs no special case.
  void SetUp() override { fs::remove(session_->calls_file()); }

  // Static, so that expect_hand_offs, a free function, can reach the session too.
  static DesktopSession& session() { return *session_; }
  static std::vector<std::string> calls(size_t expected) { return session_->wait_for_calls(expected); }
  // Gives refused hand-offs a moment in which a wrongly started handler would show up.
  static std::vector<std::string> calls_after_a_pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The handlers run apart from the test, so the pause has to come first. Zero expected calls
    // means there is nothing to wait for, and what has been written by then is returned.
    return session_->wait_for_calls(0);
  }

 private:
  static DesktopSession* session_;
};

DesktopSession* HandOff::session_ = nullptr;

// Hands each value to `command` under `key`: the accepted ones must reach the handler
// as "<handler line prefix><value>", in any order; the refused ones must start nothing.
void expect_hand_offs(const char* command, const char* key, const std::vector<std::string>& accepted,
                      const std::string& handler_prefix, const std::vector<std::string>& refused,
                      const std::string& refusal) {
  for (const auto& value : accepted) EXPECT_TRUE(Succeeds(run(command, {{key, value}}))) << value;
  // The replies alone don't prove delivery, because a hand-off can succeed before its handler has
  // written its line. This waits for one line per accepted value.
  auto seen = HandOff::calls(accepted.size());
  std::vector<std::string> expected;
  for (const auto& value : accepted) expected.push_back(handler_prefix + value);
  std::sort(seen.begin(), seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);

  // Clears the accepted lines, so the empty check at the end speaks for the refused values alone.
  fs::remove(HandOff::session().calls_file());
  for (const auto& value : refused) EXPECT_TRUE(FailsWith(run(command, {{key, value}}), refusal)) << value;
  EXPECT_TRUE(HandOff::calls_after_a_pause().empty());
}

}  // namespace

TEST_F(HandOff, WebLinksReachTheBrowser) {
  const std::string longest = "https://example.org/" + std::string(1999 - 20, 'a');
  expect_hand_offs("open_link", "url",
                   {"https://example.org/feed?a=1&b=%20", "http://x", longest, "https://example.org/caf\xC3\xA9"},
                   "fake-browser ",
                   {"HTTPS://example.org", "ftp://example.org", "https://a b", "https://a\tb", "https://a\xC2\xA0" "b",
                    "https://a\xE3\x80\x80" "b", "https://a\xE2\x80\xA8" "b", "https://a<b", "https://a>b",
                    "https://a\"b", longest + "a", "example.org", ""},
                   "not a web link");
}

// Digits, "+", "*" and "#" pass, with a limit of 29 characters: 29 nines are accepted and 30 ones
// refused. Spaces, hyphens and brackets are not stripped, so a formatted number is refused as a
// whole.
TEST_F(HandOff, PhoneNumbersReachThePhoneHandler) {
  expect_hand_offs("open_tel", "number", {"+15551234567", "*#06#", "7", std::string(29, '9')}, "fake-phone tel:",
                   {"", std::string(30, '1'), "555 1234", "555-1234", "(555)1234", "555a"}, "not a phone number");
}

TEST_F(HandOff, FoldersOpenInTheFileManager) {
  const fs::path folder = session().home().root() / "Barnlow Exports" / "Herd (2)";
  fs::create_directories(folder);
  // A link to a folder counts as a folder and is passed on under its own path, not that of its
  // target.
  fs::create_directory_symlink(folder, session().home().root() / "shortcut");
  write_file(folder / "a.csv", "1");
  EXPECT_TRUE(Succeeds(run("open_folder", {{"path", folder.string()}})));
  EXPECT_TRUE(Succeeds(run("open_folder", {{"path", (session().home().root() / "shortcut").string()}})));
  auto seen = calls(2);
  // The expected list is written in sorted order: after the shared root, "Barnlow Exports" comes
  // before "shortcut".
  std::sort(seen.begin(), seen.end());
  // The desktop hands local folders to their handler as paths.
  EXPECT_EQ(seen, (std::vector<std::string>{"fake-files " + folder.string(),
                                            "fake-files " + (session().home().root() / "shortcut").string()}));

  fs::remove(session().calls_file());
  // A file, a missing path and an empty path all get the same refusal, since none of them is an
  // existing folder.
  for (const fs::path& path : {folder / "a.csv", folder / "missing", fs::path()}) {
    EXPECT_TRUE(FailsWith(run("open_folder", {{"path", path.string()}}), "the folder isn't there")) << path;
  }
  EXPECT_TRUE(calls_after_a_pause().empty());
}

TEST_F(HandOff, ShowAndMailSelectsTheFileAndOpensTheMail) {
  // Lives for the whole test and takes the requests to select a file. As long as it is there, no
  // folder is opened, which is why just the mail line is expected in the calls file.
  FakeFileManager file_manager;
  const fs::path file = session().home().root() / "Bess record.pdf";
  write_file(file, "%PDF");
  const std::string mailto = "mailto:?subject=Bess%20record&body=Attached";
  EXPECT_TRUE(Succeeds(run("show_and_mail", {{"path", file.string()}, {"mailto", mailto}})));
  EXPECT_EQ(calls(1), std::vector<std::string>{"fake-mail " + mailto});
  EXPECT_EQ(file_manager.shown(), std::vector<std::string>{DesktopSession::file_uri(file)});

  fs::remove(session().calls_file());
  EXPECT_TRUE(Succeeds(run("show_and_mail", {{"path", file.string()}, {"mailto", "mailto:"}})));
  EXPECT_EQ(calls(1), std::vector<std::string>{"fake-mail mailto:"});

  fs::remove(session().calls_file());
  // A mail address that can't be used is skipped without failing the command, and the file is
  // still shown. The scheme is matched in lower case, and a raw quotation mark is not accepted.
  for (const char* unusable : {"https://example.org", "MAILTO:a@b.c", "mailto:a@b.c?subject=\"x\""}) {
    EXPECT_TRUE(Succeeds(run("show_and_mail", {{"path", file.string()}, {"mailto", unusable}}))) << unusable;
  }
  // The path must be a file, so its folder is refused too. Both refusals come before anything is
  // shown or mailed.
  EXPECT_TRUE(FailsWith(run("show_and_mail", {{"path", file.parent_path().string()}, {"mailto", mailto}}),
                        "the file isn't there"));
  EXPECT_TRUE(FailsWith(run("show_and_mail", {{"path", (file.string() + "x")}, {"mailto", mailto}}),
                        "the file isn't there"));
  EXPECT_TRUE(calls_after_a_pause().empty());
  // Two calls with mail and three with unusable mail each showed the file; the two refused ones
  // added nothing.
  EXPECT_EQ(file_manager.shown().size(), 5u);
}

// No FakeFileManager exists in this test, so the request to select the file finds no service and
// the folder holding it is opened instead. "nope" is no mail address, which leaves the folder as
// the one expected call.
TEST_F(HandOff, WithoutAFileManagerServiceTheFolderOpens) {
  const fs::path file = session().home().root() / "sheet.csv";
  write_file(file, "a,b\r\n");
  EXPECT_TRUE(Succeeds(run("show_and_mail", {{"path", file.string()}, {"mailto", "nope"}})));
  EXPECT_EQ(calls(1), std::vector<std::string>{"fake-files " + file.parent_path().string()});
}

// The command is still recognised and answers with a fixed failure text, so a caller can tell this
// apart from an unknown command.
TEST_F(HandOff, VoiceTypingHasNoCounterpartHere) {
  EXPECT_TRUE(FailsWith(run("voice_typing"), "voice typing isn't available on this system"));
}
