/*
 * Plants a FIFO or a folder at paths where data files belong, then runs commands and start-up work
 * against them. Work runs behind a future, and a shared waiting helper turns a hang into a failed
 * test. Direct commands and the record reader must refuse with the same message, while backups and
 * exports must skip the planted entry and carry on with the rest.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "lib/record/record_file_reader.h"
#include "lib/setup/setup_step.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

// A FIFO or a folder where the program expects one of its files: every file command
// answers at once instead of waiting for a writer that never comes.

namespace {

enum class Stand { Fifo, Folder };

// For a FIFO the parent folder has to exist first. A failed ASSERT leaves just this helper, so the
// calling test runs on with the failure recorded.
void plant(Stand what, const fs::path& path) {
  fs::create_directories(path.parent_path());
  if (what == Stand::Folder) {
    fs::create_directories(path);
  } else {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  }
}

// Runs `work` and waits a while for it. Should it hang on the FIFO, the FIFO's other end is
// opened so the stuck open can finish, and the test fails instead of hanging.
template <typename T>
T answered_at_once(const fs::path& planted, std::future<T> pending) {
  if (pending.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // On Linux, opening a FIFO for reading and writing doesn't block and supplies both ends, so a
    // stuck reader or writer gets through. On a folder this open fails and returns -1, hence the
    // check before closing.
    const int release = ::open(planted.c_str(), O_RDWR | O_NONBLOCK);
    ADD_FAILURE() << "still waiting on " << planted;
    // The descriptor stays open until the work has ended; closing it sooner could take the other
    // end away again before the stuck open has used it.
    pending.wait();
    if (release >= 0) ::close(release);
  }
  return pending.get();
}

Reply command(const fs::path& planted, const std::string& name, json args = json::object()) {
  return answered_at_once(planted, start(name, std::move(args), test_app()));
}

std::string refusal(const fs::path& path) { return path.string() + " is not a regular file"; }

struct Case {
  const char* command;
  const char* file;  // inside the data folder
  json args;
};

}  // namespace

TEST(NotARegularFile, FileCommandsRefuseAtOnceAndTouchNothing) {
  const Case cases[] = {
      {"load_log", "barnlow-log.jsonl", json::object()},
      {"append_events", "barnlow-log.jsonl", {{"lines", json::array({"{}"})}}},
      {"set_aside_log", "barnlow-log.jsonl", json::object()},
      {"device_id", "device-id.txt", json::object()},
      {"read_photo", "photos/p1.jpg", {{"id", "p1"}}},
  };
  for (Stand what : {Stand::Fifo, Stand::Folder}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.command) + (what == Stand::Fifo ? " on a FIFO" : " on a folder"));
      TempHome home;
      const fs::path planted = home.data_folder() / c.file;
      plant(what, planted);
      EXPECT_TRUE(FailsWith(command(planted, c.command, c.args), refusal(planted)));
      // Holds for both kinds: a planted FIFO must still be a FIFO, and a planted folder must not
      // have become one.
      EXPECT_EQ(what == Stand::Fifo, fs::is_fifo(planted));
      // Covers `set_aside_log` above all: a refused file must not even cause the backup folder to
      // be made.
      EXPECT_FALSE(fs::exists(home.data_folder() / "backups"));
    }
  }
}

TEST(NotARegularFile, TheRecordFeedRefusesItAsLoadLogDoes) {
  for (Stand what : {Stand::Fifo, Stand::Folder}) {
    TempHome home;
    const fs::path record_file = home.data_folder() / "barnlow-log.jsonl";
    plant(what, record_file);
    const RecordFileReader reader =
        answered_at_once(record_file, std::async(std::launch::async, open_record_file_reader));
    EXPECT_FALSE(reader.file.is_open());
    EXPECT_EQ(reader.error, refusal(record_file));
  }
  TempHome home;
  // A missing file is no error: the reader is ok but has no open file. That sets it apart from the
  // refusals above, which carry an error text.
  const RecordFileReader none = open_record_file_reader();
  EXPECT_TRUE(none.ok());
  EXPECT_FALSE(none.file.is_open());
  write_file(home.data_folder() / "barnlow-log.jsonl", "{}\n");
  RecordFileReader some = open_record_file_reader();
  ASSERT_TRUE(some.ok());
  // After the release the test owns the descriptor and closes it itself. Reading `{` shows that it
  // stands at the start of the file.
  const int fd = some.file.release();
  char first = 0;
  EXPECT_EQ(::read(fd, &first, 1), 1);
  EXPECT_EQ(first, '{');
  ::close(fd);
}

TEST(NotARegularFile, BackupsAndTheLogFolderPassItBy) {
  for (Stand what : {Stand::Fifo, Stand::Folder}) {
    SCOPED_TRACE(what == Stand::Fifo ? "FIFO" : "folder");
    TempHome home;
    const fs::path record_file = home.data_folder() / "barnlow-log.jsonl";
    plant(what, record_file);
    plant(what, home.data_folder() / "last-version.txt");
    FakeClock clock;
    *clock.wall = utc_ms(2026, 3, 1, 9);
    *clock.mono = 1;
    answered_at_once(record_file, std::async(std::launch::async, [&] {
                       setup_step(SetupEnv{[](std::function<void()>) {}, clock.clock()});
                       return 0;
                     }));
    // No copy of something that is not a file; the day's log was written all the same.
    EXPECT_EQ(names_in(home.data_folder() / "backups"), std::set<std::string>{});
    // The name follows from the fake wall clock, set to 1 March 2026, and not from the real date.
    EXPECT_TRUE(fs::exists(home.data_folder() / "logs" / "log-2026-03-01.txt"));
  }
}

TEST(NotARegularFile, AnExportCopiesThePhotosAndPassesTheRestBy) {
  TempHome home;
  const fs::path photos = home.data_folder() / "photos";
  write_file(photos / "p1.jpg", std::string(200, 'j'));
  plant(Stand::Fifo, photos / "p2.jpg");
  plant(Stand::Folder, photos / "p3.jpg");
  // The FIFO is passed as the planted path because it is the entry that could block an open and
  // need releasing; the folder p3.jpg can't.
  const Reply exported = command(photos / "p2.jpg", "export_files", {{"folder", "x"}, {"files", json::object()}});
  ASSERT_TRUE(Succeeds(exported));
  const fs::path copied = fs::path(exported.value.get<std::string>()) / "photos";
  // Comparing the whole set also rules out empty placeholders for p2.jpg and p3.jpg.
  EXPECT_EQ(names_in(copied), std::set<std::string>{"p1.jpg"});
  EXPECT_EQ(read_file(copied / "p1.jpg"), std::string(200, 'j'));
}
