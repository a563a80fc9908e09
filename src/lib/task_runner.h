#pragma once
// A small pool of worker threads for commands that run as tasks off the window thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace barnlow {

class TaskRunner {
 public:
  explicit TaskRunner(unsigned workers = 2);
  // Finishes queued tasks. Safe to run on one of its own workers (a task may
  // hold the last reference): that worker is left to finish by itself.
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  void spawn(std::function<void()> task);

 private:
  struct Queue {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
  };
  static void work(const std::shared_ptr<Queue>& queue);
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::vector<std::thread> threads_;
};

}  // namespace barnlow
