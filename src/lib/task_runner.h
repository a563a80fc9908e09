#pragma once
// A small pool of worker threads for commands that run as tasks off the window thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace barnlow {

class TaskRunner {
 public:
  explicit TaskRunner(unsigned workers = 2);
  ~TaskRunner();  // finishes queued tasks, then joins
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  void spawn(std::function<void()> task);

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace barnlow
