/*
 * Gives a test its own disk area and its own time. The scoped data home makes a temporary folder,
 * points the environment variable at it, and undoes both when it goes out of scope, so it must be
 * created before the code under test looks the variable up. The fake clock hands out readers of
 * counters the test sets, and the remaining helpers write, read, list and age files inside such a
 * folder.
 */
#pragma once
// Test helpers: a real temporary folder, XDG_DATA_HOME pointed at it, a settable clock,
// and small file helpers.
#include <sys/stat.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "diag/clock.h"

namespace test_support {
namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "barnlow-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place and returns a pointer into `pattern`, which
    // is why the string has to be writable and is copied into the path here.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code form reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Points XDG_DATA_HOME at a fresh temporary folder while it lives.
class ScopedDataHome {
 public:
  ScopedDataHome() {
    // The old value is copied because the pointer from getenv may stop being valid once setenv
    // runs.
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    ::setenv("XDG_DATA_HOME", base_.path().c_str(), 1);
  }
  ~ScopedDataHome() {
    if (old_) {
      ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }
  fs::path data_folder() const { return base_.path() / "com.barnlow.farm"; }

 private:
  // Built before the constructor body and destroyed after the destructor body, so the variable is
  // restored before its folder disappears.
  TempFolder base_;
  std::optional<std::string> old_;
};

// A clock the test sets; copies share one reading.
struct FakeClock {
  std::shared_ptr<std::atomic<std::uint64_t>> wall = std::make_shared<std::atomic<std::uint64_t>>(0);
  std::shared_ptr<std::atomic<std::uint64_t>> mono = std::make_shared<std::atomic<std::uint64_t>>(0);

  barnlow::diag::Clock clock() const {
    // The lambdas hold their own shared pointers, so a clock still follows later changes after
    // this object is gone.
    return {[w = wall] { return w->load(); }, [m = mono] { return m->load(); }};
  }
};

inline constexpr std::uint64_t kDayMs = 86'400'000;
inline constexpr std::uint64_t kHourMs = 3'600'000;

// Milliseconds since 1970 of a UTC date and time.
inline std::uint64_t utc_ms(int y, unsigned m, unsigned d, unsigned hh = 0, unsigned mm = 0,
                            unsigned ss = 0, unsigned ms = 0) {
  namespace c = std::chrono;
  const c::sys_days day = c::year{y} / c::month{m} / c::day{d};
  // Whole days first, then the time of day: 2 January 1970 at 01:00 gives 1 * 86,400,000 +
  // 3,600,000 = 90,000,000.
  return static_cast<std::uint64_t>(day.time_since_epoch().count()) * kDayMs +
         ((hh * 60ull + mm) * 60ull + ss) * 1000ull + ms;
}

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Sets a file's access and modification times to `seconds_ago` before now.
inline void set_age(const fs::path& path, long seconds_ago) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  timespec times[2] = {now, now};
  times[0].tv_sec -= seconds_ago;
  times[1].tv_sec -= seconds_ago;
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

inline std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // A folder that can't be opened yields an empty iterator, so missing and empty folders both give
  // an empty set.
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename());
  return names;
}

}  // namespace test_support
