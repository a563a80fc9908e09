#pragma once
// Test support for the host: temporary folders, a private home whose XDG folders
// sit under a fresh temporary folder, a settable clock, small file helpers, and a
// way to run a command through the command layer and wait for its answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "diag/clock.h"
#include "lib/commands/handle_invoke.h"
#include "lib/task_runner.h"

namespace barnlow::testing {

namespace fs = std::filesystem;

// A new, empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "barnlow-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Sets environment variables and puts back the old values when it goes.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void set(const char* name, const std::string& value) {
    remember(name);
    ::setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    remember(name);
    ::unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

 private:
  void remember(const char* name) {
    if (saved_.contains(name)) return;
    const char* old = std::getenv(name);
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Points HOME and every XDG base folder at folders under `root`, which it creates:
// home, data, config, cache, state, and a runtime folder only the user may enter.
// XDG_DOCUMENTS_DIR names a Documents folder in that home, not created.
inline void point_home_at(const fs::path& root, ScopedEnv& env) {
  const fs::path home = root / "home";
  const fs::path runtime = root / "runtime";
  fs::create_directories(home);
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  env.set("HOME", home.string());
  env.set("XDG_DATA_HOME", (root / "data").string());
  env.set("XDG_CONFIG_HOME", (root / "config").string());
  env.set("XDG_CACHE_HOME", (root / "cache").string());
  env.set("XDG_STATE_HOME", (root / "state").string());
  env.set("XDG_RUNTIME_DIR", runtime.string());
  env.set("XDG_DOCUMENTS_DIR", (home / "Documents").string());
}

// A private home for one test: HOME and the XDG folders inside a new temporary folder.
class TempHome {
 public:
  TempHome() { point_home_at(root(), env_); }
  const fs::path& root() const { return root_.path(); }
  fs::path home() const { return root() / "home"; }
  fs::path data_folder() const { return root() / "data" / "com.barnlow.farm"; }
  ScopedEnv& env() { return env_; }

 private:
  TempFolder root_;  // first: made before the environment points into it, removed after it is put back
  ScopedEnv env_;
};

// A clock the test sets; copies share one reading.
struct FakeClock {
  std::shared_ptr<std::atomic<std::uint64_t>> wall = std::make_shared<std::atomic<std::uint64_t>>(0);
  std::shared_ptr<std::atomic<std::uint64_t>> mono = std::make_shared<std::atomic<std::uint64_t>>(0);

  diag::Clock clock() const {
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
  return static_cast<std::uint64_t>(day.time_since_epoch().count()) * kDayMs +
         ((hh * 60ull + mm) * 60ull + ss) * 1000ull + ms;
}

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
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

// The version as the VERSION file at the top of the source tree holds it, the one
// version of the host and the pages.
inline std::string version_in_file() {
  std::ifstream in(BARNLOW_VERSION_FILE);
  std::string version;
  in >> version;
  return version;
}

inline std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename());
  return names;
}

// Starts a command; the future gets its answer.
inline std::future<Reply> start(const std::string& name, nlohmann::json args, AppHandle app = {}) {
  auto promise = std::make_shared<std::promise<Reply>>();
  auto future = promise->get_future();
  bool handled = handle_invoke(CommandCall{name, std::move(args), std::move(app),
                                           Answer([promise](const Reply& r) { promise->set_value(r); })});
  EXPECT_TRUE(handled) << name;
  return future;
}

// The task workers and the file queue of the tests, as the program has them. They live as
// long as the process: a task holds a reference, and the last reference must never be
// dropped on its own worker.
inline AppHandle test_app() {
  static const AppHandle app{std::make_shared<TaskRunner>(2), std::make_shared<TaskRunner>(1)};
  return app;
}

// Runs a command to its answer.
inline Reply run(const std::string& name, nlohmann::json args = nlohmann::json::object()) {
  auto future = start(name, std::move(args), test_app());
  EXPECT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready) << name;
  return future.get();
}

inline ::testing::AssertionResult Succeeds(const Reply& r) {
  if (r.ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "failed with: " << r.error;
}

inline ::testing::AssertionResult FailsWith(const Reply& r, const std::string& text) {
  if (!r.ok && r.error == text) return ::testing::AssertionSuccess();
  if (r.ok) return ::testing::AssertionFailure() << "succeeded with " << r.value.dump();
  return ::testing::AssertionFailure() << "failed with: " << r.error;
}

}  // namespace barnlow::testing
