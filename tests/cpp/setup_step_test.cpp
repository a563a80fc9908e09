/*
 * Runs whole program starts in a temporary home under a clock the tests set, then checks what is
 * left in the logs folder, the backups folder and last-version.txt. A start writes a banner to the
 * day's log, removes old log files, copies the record when the version has changed, makes one copy
 * per UTC day and prunes the older ones. Tasks mostly run at once, so the files can be checked as
 * soon as start() returns; one test passes a real file queue instead to check the order of copy
 * and append. The pruning rule and the copy through a temporary file are also called directly.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <ctime>
#include <future>
#include <thread>

#include "context/app_context.h"
#include "lib/commands/handle_invoke.h"
#include "lib/setup/copy_via_temporary.h"
#include "lib/setup/daily_copy_pruning.h"
#include "lib/setup/setup_step.h"
#include "lib/task_runner.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

// The log puts a time such as "08:30:00.000 " before this text, so the tests add it themselves.
const std::string kBanner = std::string("=== barnlow ") + kVersion + " started";

// One start of the program, as the desktop shell makes it.
void start(const FakeClock& clock) {
  // Each task handed over runs inside the call, and no file queue is passed.
  setup_step(SetupEnv{[](std::function<void()> task) { task(); }, clock.clock()});
}

Reply invoke(const std::string& name, json args = json::object()) {
  // The callback shares ownership of the reply, so it stays valid for as long as the callback
  // does. The value is read right after the call: an answer given later would be missed and a
  // default Reply returned.
  auto reply = std::make_shared<Reply>();
  handle_invoke(CommandCall{name, std::move(args), AppHandle{},
                            Answer([reply](const Reply& r) { *reply = r; })});
  return *reply;
}

// The prefix leaves out the before-v and set-aside files, but a folder named log-... is counted
// too.
std::set<std::string> daily_copies(const fs::path& backups) {
  std::set<std::string> names;
  for (const auto& name : names_in(backups)) {
    if (name.starts_with("log-")) names.insert(name);
  }
  return names;
}

}  // namespace

TEST(SetupStep, FirstStartWithoutRecordsWritesOnlyTheLog) {
  TempHome home;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10, 8, 30);
  start(clock);

  const fs::path logs = home.data_folder() / "logs";
  EXPECT_EQ(read_file(logs / "log-2026-02-10.txt"), "08:30:00.000 " + kBanner + "\n");
  // Without a record there is nothing to copy, so neither a backups folder nor a version file may
  // appear.
  EXPECT_EQ(names_in(home.data_folder()), (std::set<std::string>{"logs"}));

  // The diagnostic commands now work on this log folder.
  Reply logged = invoke("diag_log", {{"text", "page trouble\r\nat line 3"}});
  EXPECT_TRUE(logged.ok);
  EXPECT_TRUE(logged.value.is_null());
  // The \r\n inside the text becomes a single " | ", which keeps the entry on one line. The
  // banner's own time is added in the last comparison.
  const std::string expected = kBanner + "\n08:30:00.000 page trouble | at line 3\n";
  // The answer may come before the line is in the file, so this waits up to 200 times 10 ms, about
  // two seconds. If the line never comes, the comparison below fails.
  for (int i = 0; i < 200 && read_file(logs / "log-2026-02-10.txt").find("page trouble") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Reply read = invoke("diag_read");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.value, "--- log-2026-02-10.txt\n08:30:00.000 " + expected);
}

TEST(SetupStep, VersionCheckTable) {
  struct Case {
    const char* name;
    std::optional<std::string> last_version;  // nothing: no file
    bool version_copy;
    std::string last_version_after;
  };
  const std::string now = kVersion;
  // A version copy needs a readable earlier version that differs from this one, whether older or
  // newer. An empty file or one that isn't UTF-8 counts as no known version: no copy is made, but
  // the file is rewritten. White space around the same version, U+3000 and U+0085 included, makes
  // no difference, and the file then keeps its bytes.
  const Case cases[] = {
      {"first start", std::nullopt, false, now},
      {"upgrade", "0.6.55\n", true, now},
      {"downgrade", "0.6.57", true, now},
      {"same version with white space", " \t" + now + " \n", false, " \t" + now + " \n"},
      {"same version with Unicode white space", "\xE3\x80\x80" + now + "\xC2\x85", false,
       "\xE3\x80\x80" + now + "\xC2\x85"},
      {"empty", "", false, now},
      {"not UTF-8", "\xFF" + now, false, now},
  };
  for (const auto& c : cases) {
    TempHome home;
    FakeClock clock;
    *clock.wall = utc_ms(2026, 2, 10, 12);
    const fs::path data = home.data_folder();
    write_file(data / "barnlow-log.jsonl", "{\"id\":\"e1\"}\n");
    // No value means no file at all, which is a different case from an empty file.
    if (c.last_version) write_file(data / "last-version.txt", *c.last_version);
    // An older copy of the same name is replaced.
    write_file(data / "backups" / ("before-v" + now + ".jsonl"), "stale");
    start(clock);

    const fs::path version_copy = data / "backups" / ("before-v" + now + ".jsonl");
    // The text "stale" shows that no copy was written; a check for the file's existence couldn't
    // tell.
    EXPECT_EQ(read_file(version_copy), c.version_copy ? "{\"id\":\"e1\"}\n" : "stale") << c.name;
    EXPECT_EQ(read_file(data / "last-version.txt"), c.last_version_after) << c.name;
    // The daily copy doesn't depend on the version, so each case has one.
    EXPECT_EQ(read_file(data / "backups" / "log-2026-02-10.jsonl"), "{\"id\":\"e1\"}\n") << c.name;
  }
}

TEST(SetupStep, TheDailyCopyWaitsOnTheFileQueueAndPrecedesItsWrites) {
  TempHome home;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10, 9);
  const fs::path data = home.data_folder();
  write_file(data / "barnlow-log.jsonl", "{\"id\":\"e1\"}\n");
  auto files = std::make_shared<TaskRunner>(1);
  std::promise<void> open_queue;
  // This task blocks the queue until the promise is set, so whatever is queued later has to wait.
  // The future is shared because std::function needs a callable that can be copied, and a plain
  // std::future can't be.
  files->spawn([held = open_queue.get_future().share()] { held.wait(); });

  setup_step(SetupEnv{[](std::function<void()> task) { task(); }, clock.clock(), files});
  // The start went on while the queue was busy: the copy is not made yet.
  EXPECT_TRUE(daily_copies(data / "backups").empty());

  auto appended = std::make_shared<std::promise<Reply>>();
  // The append is queued after the copy, on the same queue.
  ASSERT_TRUE(handle_invoke(CommandCall{"append_events", {{"lines", {"{\"id\":\"e2\"}"}}},
                                        AppHandle{std::make_shared<TaskRunner>(), files},
                                        Answer([appended](const Reply& r) { appended->set_value(r); })}));
  open_queue.set_value();
  // Waiting for the append is enough: the copy stands before it in the queue and is done by then.
  ASSERT_TRUE(appended->get_future().get().ok);

  // Had the append run first, the copy would hold e2 as well.
  EXPECT_EQ(read_file(data / "backups" / "log-2026-02-10.jsonl"), "{\"id\":\"e1\"}\n");
  EXPECT_EQ(read_file(data / "barnlow-log.jsonl"), "{\"id\":\"e1\"}\n{\"id\":\"e2\"}\n");
}

TEST(SetupStep, StartsOnOneUtcDayMakeOneDailyCopy) {
  TempHome home;
  ::setenv("TZ", "Pacific/Kiritimati", 1);  // UTC+14: the local date is a day ahead
  ::tzset();
  FakeClock clock;
  const fs::path data = home.data_folder();
  const fs::path record = data / "barnlow-log.jsonl";
  // At UTC+14 the first start falls at 23:00 on the 10th local time and the second at 13:59 on the
  // 11th. Copies named by local date would therefore be two, while both starts share one UTC day.
  write_file(record, "first\n");
  *clock.wall = utc_ms(2026, 2, 10, 9);
  start(clock);
  write_file(record, "first\nsecond\n");
  *clock.wall = utc_ms(2026, 2, 10, 23, 59, 59, 999);
  start(clock);

  EXPECT_EQ(daily_copies(data / "backups"), (std::set<std::string>{"log-2026-02-10.jsonl"}));
  // The day's first copy stands: the second start must not replace it with the longer record.
  EXPECT_EQ(read_file(data / "backups" / "log-2026-02-10.jsonl"), "first\n");
  EXPECT_EQ(read_file(data / "logs" / "log-2026-02-10.txt"),
            "09:00:00.000 " + kBanner + "\n23:59:59.999 " + kBanner + "\n");

  *clock.wall = utc_ms(2026, 2, 11, 0, 0, 0, 500);
  start(clock);
  // Half a second into the next UTC day a new copy is due, with the record as it is now.
  EXPECT_EQ(read_file(data / "backups" / "log-2026-02-11.jsonl"), "first\nsecond\n");
  EXPECT_EQ(read_file(data / "logs" / "log-2026-02-11.txt"), "00:00:00.500 " + kBanner + "\n");
  ::unsetenv("TZ");
  ::tzset();
}

TEST(SetupStep, NoBackupsFolderMeansNoCopiesAndNoVersionFile) {
  TempHome home;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10);
  write_file(home.data_folder() / "barnlow-log.jsonl", "x\n");
  // A plain file holds the folder's name, so no copy can be stored. The version must then stay
  // unrecorded, or a later start would take it as already dealt with.
  write_file(home.data_folder() / "backups", "a file where the folder should be");
  start(clock);
  EXPECT_FALSE(fs::exists(home.data_folder() / "last-version.txt"));
  EXPECT_EQ(read_file(home.data_folder() / "logs" / "log-2026-02-10.txt"), "00:00:00.000 " + kBanner + "\n");
}

TEST(SetupStep, OldLogFilesAreRemovedAtStart) {
  TempHome home;
  // The files below get real modification times, so the clock must show the real time for their
  // ages to come out right.
  FakeClock clock;
  *clock.wall = static_cast<std::uint64_t>(std::time(nullptr)) * 1000;
  const fs::path logs = home.data_folder() / "logs";
  write_file(logs / "log-2000-01-01.txt", "old\n");
  write_file(logs / "notes.md", "old, whatever its name\n");
  write_file(logs / "log-2000-01-02.txt", "recent enough\n");
  fs::create_directories(logs / "old-folder");
  // The limit is 7 times 86,400, or 604,800 seconds. One second more and the file goes; five
  // seconds less and it stays, which leaves some room for the time the test itself takes.
  set_age(logs / "log-2000-01-01.txt", 7 * 86'400 + 1);
  set_age(logs / "notes.md", 30 * 86'400);
  set_age(logs / "log-2000-01-02.txt", 7 * 86'400 - 5);
  // Age alone doesn't remove a folder.
  set_age(logs / "old-folder", 30 * 86'400);
  start(clock);

  const auto names = names_in(logs);
  EXPECT_FALSE(names.contains("log-2000-01-01.txt"));
  EXPECT_FALSE(names.contains("notes.md"));
  EXPECT_TRUE(names.contains("log-2000-01-02.txt"));
  EXPECT_TRUE(names.contains("old-folder"));
  EXPECT_EQ(names.size(), 3u);  // and today's log with the banner
}

TEST(SetupStep, PruningKeepsTheNewestWeekAndTheFirstCopyOfTwelveMonths) {
  TempHome home;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10, 7);
  const fs::path data = home.data_folder();
  const fs::path backups = data / "backups";
  write_file(data / "barnlow-log.jsonl", "x\n");
  // One copy for each day, 406 in all: 365 for 2025 and 41 for 2026. Today's is among them, so the
  // start has only pruning left to do here.
  for (auto day = utc_ms(2025, 1, 1); day <= utc_ms(2026, 2, 10); day += kDayMs) {
    const std::time_t seconds = static_cast<std::time_t>(day / 1000);
    char name[32];
    // gmtime keeps the names on UTC days, whatever the machine's time zone.
    std::strftime(name, sizeof name, "log-%Y-%m-%d.jsonl", std::gmtime(&seconds));
    write_file(backups / name, "copy\n");
  }
  const std::set<std::string> untouched = {"before-v0.6.40.jsonl", "set-aside-1700000000.jsonl",
                                           "log-2024-12-31"};
  write_file(backups / "before-v0.6.40.jsonl", "v\n");
  write_file(backups / "set-aside-1700000000.jsonl", "s\n");
  fs::create_directories(backups / "log-2024-12-31");  // a folder is never deleted
  start(clock);

  std::set<std::string> expected = untouched;
  // The newest seven copies, the 4th to the 10th of February.
  for (int day = 4; day <= 10; ++day) expected.insert("log-2026-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + ".jsonl");
  // Twelve months counted back from the newest. January and February 2025 lie beyond them, so even
  // their first copies go.
  for (const char* month : {"2025-03", "2025-04", "2025-05", "2025-06", "2025-07", "2025-08",
                            "2025-09", "2025-10", "2025-11", "2025-12", "2026-01", "2026-02"}) {
    expected.insert(std::string("log-") + month + "-01.jsonl");
  }
  EXPECT_EQ(names_in(backups), expected);
  // Seven plus twelve gives 19 without overlap, since February 1 is not among the newest seven.
  EXPECT_EQ(daily_copies(backups).size(), 19u + 1u);  // 19 copies and the folder
}

TEST(DailyCopyPruning, NamesWithoutAMonthAndShortLists) {
  using setup::daily_copies_kept;
  // The rule reads age from the order of the names, so they are sorted first; kept[i] then answers
  // for names[i].
  auto deleted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    const auto kept = daily_copies_kept(names);
    std::vector<std::string> gone;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!kept[i]) gone.push_back(names[i]);
    }
    return gone;
  };
  const std::vector<std::string> week = {"log-2026-02-02.jsonl", "log-2026-02-03.jsonl", "log-2026-02-04.jsonl",
                                         "log-2026-02-05.jsonl", "log-2026-02-06.jsonl", "log-2026-02-07.jsonl",
                                         "log-2026-02-08.jsonl"};
  // Adds names to a full week, so that some must give way. With log-x.txt and February 1 there are
  // nine: the newest seven are log-x.txt and the 3rd to the 8th, February 1 stays as the first of
  // its month, and February 2 is left with no place.
  auto with = [&](std::vector<std::string> extra) {
    extra.insert(extra.end(), week.begin(), week.end());
    return extra;
  };
  // Seven or fewer are all kept, whatever their names.
  EXPECT_TRUE(deleted({"log-0.txt", "log-x.txt", "log-2020-01-01.jsonl"}).empty());
  EXPECT_TRUE(deleted(week).empty());
  // log-0.txt has no month and sorts first.
  EXPECT_EQ(deleted(with({"log-0.txt"})), (std::vector<std::string>{"log-0.txt"}));
  // log-x.txt sorts last: it is one of the newest seven, so a dated copy loses its place.
  EXPECT_EQ(deleted(with({"log-x.txt", "log-2026-02-01.jsonl"})),
            (std::vector<std::string>{"log-2026-02-02.jsonl"}));
  // A month is counted only when it has a copy.
  EXPECT_EQ(setup::month_of_copy_name("log-2026-02"), "2026-02");
  // A month needs two digits. In the second name the seven bytes after log- would end in the
  // middle of é, between \xC3 and \xA9, so the cut must be refused rather than split the
  // character.
  EXPECT_EQ(setup::month_of_copy_name("log-2026-0"), std::nullopt);
  EXPECT_EQ(setup::month_of_copy_name("log-2026-0\xC3\xA9.jsonl"), std::nullopt);
}

TEST(SetupStep, AnInterruptedCopyLeavesNoTruncatedDailyCopy) {
  TempHome home;
  FakeClock clock;
  *clock.wall = utc_ms(2026, 2, 10, 6);
  const fs::path data = home.data_folder();
  // Well above the 4,096 bytes allowed below, so the copy can't finish.
  const std::string records(20'000, 'r');
  write_file(data / "barnlow-log.jsonl", records);
  fs::create_directories(data / "logs");
  fs::create_directories(data / "backups");

  // The disk "fills up" after 4 KiB: every copy breaks off midway.
  rlimit old_limit{};
  ::getrlimit(RLIMIT_FSIZE, &old_limit);
  // By default SIGXFSZ ends the process; once ignored, a write past the limit fails with an error
  // the copy can handle.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered, because a process without privileges couldn't raise the hard
  // one again.
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  start(clock);
  // A direct call shows that the failure is also reported to the caller.
  EXPECT_FALSE(setup::copy_via_temporary(data / "barnlow-log.jsonl", data / "backups" / "other.jsonl").ok());
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(names_in(data / "backups"), std::set<std::string>{}) << "no partial copy, no temporary file";

  // The next start of the same day makes the whole copy.
  start(clock);
  // The broken attempt must not count as the day's copy, or this start would skip it.
  const std::string copy = read_file(data / "backups" / "log-2026-02-10.jsonl");
  EXPECT_EQ(copy.size(), records.size());
  // Compared as a plain condition, so a failure doesn't print 20,000 characters twice.
  EXPECT_TRUE(copy == records);
}
