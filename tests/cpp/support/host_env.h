#pragma once
// Test support: a private home with XDG folders under a fresh temporary folder,
// and a way to run a command through the command layer and wait for its answer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "lib/commands/handle_invoke.h"
#include "lib/task_runner.h"

namespace barnlow::testing {

namespace fs = std::filesystem;

class ScopedEnv {
 public:
  void set(const char* name, const std::string& value) {
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::unsetenv(name);
  }
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME inside a new temporary folder.
class TempHome {
 public:
  TempHome() {
    std::string pattern = (fs::temp_directory_path() / "barnlow-test-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(home());
    env_.set("HOME", home().string());
    env_.set("XDG_DATA_HOME", (root_ / "data").string());
    env_.set("XDG_CONFIG_HOME", (root_ / "config").string());
  }
  ~TempHome() {
    std::error_code ec;
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }
  fs::path home() const { return root_ / "home"; }
  fs::path data_folder() const { return root_ / "data" / "com.barnlow.farm"; }
  ScopedEnv& env() { return env_; }

 private:
  fs::path root_;
  ScopedEnv env_;
};

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Starts a command; the future gets its answer.
inline std::future<Reply> start(const std::string& name, nlohmann::json args,
                                std::shared_ptr<TaskRunner> tasks = nullptr) {
  auto promise = std::make_shared<std::promise<Reply>>();
  auto future = promise->get_future();
  bool handled = handle_invoke(CommandCall{name, std::move(args), AppHandle{std::move(tasks)},
                                           Answer([promise](const Reply& r) { promise->set_value(r); })});
  EXPECT_TRUE(handled) << name;
  return future;
}

// The task runner of the tests. It lives as long as the process: a task holds a
// reference to it, and the last reference must never be dropped on its own worker.
inline std::shared_ptr<TaskRunner> test_tasks() {
  static auto tasks = std::make_shared<TaskRunner>(2);
  return tasks;
}

// Runs a command to its answer.
inline Reply run(const std::string& name, nlohmann::json args = nlohmann::json::object()) {
  auto future = start(name, std::move(args), test_tasks());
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
