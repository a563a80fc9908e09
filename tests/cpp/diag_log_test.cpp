/*
 * Follows log text from message to file and back. A message is cleaned and stamped with UTC time,
 * the log appends it to the file of that day, and recent_log_text joins the day files into one
 * bounded answer. A fake clock fixes the time, so file names and stamps can be compared exactly.
 * The log has two ways in, write_line and post_line, and closing it finishes what was posted. The
 * UTF-8 check at the end covers the validity rule that the joined text depends on.
 */
#include <gtest/gtest.h>

#include <regex>
#include <thread>
#include <vector>

#include "diag/diagnostic_log.h"
#include "diag/log_line.h"
#include "diag/recent_log.h"
#include "lib/commands/log_folder_opener.h"
#include "lib/text/utf8_text.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::diag;
using barnlow::commands::open_log_folder;
using barnlow::commands::ShowFolder;
using namespace barnlow::testing;

// The order of the steps shows in the results: carriage returns go first, then the text is cut to
// 2,000 code points, then each line feed becomes " | ". Were the 700 carriage returns counted,
// only 1,300 of the y's would remain. Because the line feed grows after the cut, 1,999 x's and a
// line feed end up as 2,002 characters.
TEST(DiagLogLine, CleaningTable) {
  const std::string x1999(1999, 'x');
  struct Case {
    std::string message;
    std::string cleaned;
  };
  const Case cases[] = {
      {"a\r\nb\nc", "a | b | c"},
      {"", ""},
      {std::string(2500, 'x'), std::string(2000, 'x')},
      // Carriage returns are gone before the count.
      {std::string(700, '\r') + std::string(2000, 'y') + "z", std::string(2000, 'y')},
      // The line feed is the 2,000th code point and is kept.
      {x1999 + "\nmore", x1999 + " | "},
      // Code points, not bytes: 2,001 two-byte characters keep 2,000.
      {[] { std::string s; for (int i = 0; i < 2001; ++i) s += "\xC3\xA9"; return s; }(),
       [] { std::string s; for (int i = 0; i < 2000; ++i) s += "\xC3\xA9"; return s; }()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clean_log_text(c.message), c.cleaned) << c.message.substr(0, 40);
  }
  EXPECT_EQ(format_log_line(utc_ms(2026, 3, 14, 9, 5, 7, 42), "a\r\nb"), "09:05:07.042 a | b\n");
  EXPECT_EQ(format_log_line(utc_ms(2026, 3, 14), ""), "00:00:00.000 \n");
}

TEST(DiagLog, LinesGoToTheFileOfTheirUtcDay) {
  TempFolder folder;
  FakeClock clock;
  DiagnosticLog log;
  // A line written before open is lost, not kept for later: the folder is empty here, and the
  // files below hold only the later lines.
  log.write_line("dropped: no folder yet");
  EXPECT_TRUE(names_in(folder.path()).empty());

  log.open(folder.path(), clock.clock());
  *clock.wall = utc_ms(2025, 12, 31, 23, 59, 59, 999);
  // The file is chosen for each line from the clock at that moment, so one millisecond across
  // midnight UTC moves to a new file and no reopening is needed.
  log.write_line("last of the year");
  *clock.wall = utc_ms(2026, 1, 1);
  log.write_line("first of the next");
  log.write_line("second");

  // The log is still open when the files are read, so write_line must have put its text there
  // before returning.
  EXPECT_EQ(read_file(folder.path() / "log-2025-12-31.txt"), "23:59:59.999 last of the year\n");
  EXPECT_EQ(read_file(folder.path() / "log-2026-01-01.txt"),
            "00:00:00.000 first of the next\n00:00:00.000 second\n");
}

// Eight threads write 40 lines each, switching between the direct and the queued way in. Each
// thread repeats its own letter, so a line made of two threads' text can't match the pattern. At
// 1,500 characters a line stays under the 2,000 limit and is not cut.
TEST(DiagLog, PostedLinesAreWrittenLaterAndConcurrentLinesNeverMix) {
  TempFolder folder;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10, 12);
  const fs::path file = folder.path() / "log-2026-02-10.txt";
  {
    DiagnosticLog log;
    log.open(folder.path(), clock.clock());
    std::vector<std::thread> writers;
    for (char c = 'a'; c < 'a' + 8; ++c) {
      writers.emplace_back([&log, c] {
        for (int i = 0; i < 40; ++i) {
          if (i % 2 == 0) {
            log.write_line(std::string(1500, c));
          } else {
            log.post_line(std::string(1500, c));
          }
        }
      });
    }
    for (auto& t : writers) t.join();
  }  // the writer thread finishes its queue before the log goes

  const std::string text = read_file(file);
  const std::regex whole_line("12:00:00\\.000 (a{1500}|b{1500}|c{1500}|d{1500}|e{1500}|f{1500}|g{1500}|h{1500})");
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const std::size_t end = text.find('\n', start);
    // The last line needs its line feed too; a torn ending stops the test here.
    ASSERT_NE(end, std::string::npos);
    EXPECT_TRUE(std::regex_match(text.substr(start, end - start), whole_line)) << "line " << lines;
    start = end + 1;
  }
  EXPECT_EQ(lines, 8u * 40u);
}

TEST(DiagLog, OpenLogFolderAnswersThePathOrNoLogFolder) {
  DiagnosticLog log;
  int shown = 0;
  // The function that shows a folder is passed in, so the test can count calls without opening
  // anything. With no folder set it must not be called.
  const ShowFolder show = [&](const fs::path&) { ++shown; };
  Reply unset = open_log_folder(log, show);
  EXPECT_FALSE(unset.ok);
  EXPECT_EQ(unset.error, "no log folder");
  EXPECT_EQ(shown, 0);

  log.open("/some/where/logs");
  Reply set = open_log_folder(log, [&](const fs::path& p) {
    EXPECT_EQ(p, "/some/where/logs");
    ++shown;
    // Failing to show the folder does not fail the command: the reply is still a success and
    // carries the path.
    throw std::runtime_error("no file manager");
  });
  EXPECT_TRUE(set.ok);
  EXPECT_EQ(set.value, "/some/where/logs");
  EXPECT_EQ(shown, 1);
}

TEST(DiagRead, TextFileNames) {
  for (const char* name : {"log-2026-02-10.txt", "notes.txt", "a.b.txt"}) {
    EXPECT_TRUE(has_txt_extension(name)) << name;
  }
  // The extension is matched in lower case only and must be the last one, and a name that is
  // nothing but ".txt" has no extension.
  for (const char* name : {"notes.TXT", ".txt", "log.txt.bak", "log.text", "txt", "log-2026-02-10.jsonl"}) {
    EXPECT_FALSE(has_txt_extension(name)) << name;
  }
}

// Order comes from the file names, which sort by date, and not from the time of writing: the 9th
// is written before the 8th here. "bad.txt" sorts ahead of the "log-" names. An empty file and one
// that isn't valid UTF-8 each leave just their header, and a missing folder gives an empty text.
TEST(DiagRead, JoinsFilesOldestFirstWithHeaders) {
  TempFolder folder;
  EXPECT_EQ(recent_log_text(folder.path() / "missing"), "");
  write_file(folder.path() / "log-2026-02-09.txt", "09:00:00.000 b\n");
  write_file(folder.path() / "log-2026-02-08.txt", "08:00:00.000 a\n");
  write_file(folder.path() / "log-2026-02-10.txt", "");
  write_file(folder.path() / "log-2026-02-11.txt", "10:00:00.000 c\n");
  write_file(folder.path() / "bad.txt", "\xFF\xFE");
  write_file(folder.path() / "log-2026-02-12.jsonl", "not a text file\n");
  EXPECT_EQ(recent_log_text(folder.path()),
            "--- bad.txt\n"
            "--- log-2026-02-08.txt\n08:00:00.000 a\n"
            "--- log-2026-02-09.txt\n09:00:00.000 b\n"
            "--- log-2026-02-10.txt\n"
            "--- log-2026-02-11.txt\n10:00:00.000 c\n");
}

TEST(DiagRead, CutsALargeNewestFileAtACharacterBoundary) {
  TempFolder folder;
  write_file(folder.path() / "log-2026-02-09.txt", "older\n");
  // 23,334 three-byte characters and a line feed: the 60,000-byte cut falls inside a character.
  std::string big;
  for (int i = 0; i < 23'334; ++i) big += "\xE2\x82\xAC";
  big += "\n";
  ASSERT_EQ(big.size(), 70'003u);
  write_file(folder.path() / "log-2026-02-10.txt", big);

  const std::string answer = recent_log_text(folder.path());
  // The last 60,000 of 70,003 bytes begin at offset 10,003, the second byte of a character, since
  // 10,002 is a multiple of three. Skipping its two remaining bytes leaves 59,998.
  EXPECT_EQ(answer.size(), 59'998u);
  EXPECT_TRUE(is_valid_utf8(answer));
  EXPECT_EQ(answer, big.substr(big.size() - answer.size()));
  // The newest file fills the whole answer, so neither its own header nor the older file appears.
  EXPECT_EQ(answer.find("---"), std::string::npos);
}

TEST(Utf8Text, ValidityWhereverTheBadByteFalls) {
  // Moves the fault through each position of a 20-byte text, so a check that reads several bytes
  // at once is tried at block edges and in the shorter tail.
  for (std::size_t at = 0; at < 20; ++at) {
    std::string text(20, 'a');
    EXPECT_TRUE(is_valid_utf8(text));
    text[at] = '\xFF';
    EXPECT_FALSE(is_valid_utf8(text)) << at;
    text.replace(at, 1, "\xC3\xA9");  // a two-byte letter across any eight-byte boundary
    EXPECT_TRUE(is_valid_utf8(text)) << at;
    // The lone first byte is then followed by a plain letter or, at position 19, by the end of the
    // text. Both must be refused.
    text.erase(at + 1, 1);  // its first byte alone
    EXPECT_FALSE(is_valid_utf8(text)) << at;
  }
}
