/*
 * Runs tasks on worker threads that share one locked queue, which the destructor drains before it
 * returns, unless it runs on a worker.
 */
#include "lib/task_runner.h"

namespace barnlow {

TaskRunner::TaskRunner(unsigned workers) {
  if (workers == 0) workers = 1;
  // Each thread holds its own reference to the queue, so a detached worker can go on using it
  // after the runner is gone.
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([queue = queue_] { work(queue); });
}

TaskRunner::~TaskRunner() {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->stopping = true;
  }
  queue_->ready.notify_all();
  for (auto& t : threads_) {
    // A thread cannot join itself.
    if (t.get_id() == std::this_thread::get_id()) t.detach();
    else t.join();
  }
}

void TaskRunner::spawn(std::function<void()> task) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->tasks.push_back(std::move(task));
  }
  queue_->ready.notify_one();
}

void TaskRunner::work(const std::shared_ptr<Queue>& queue) {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(queue->mutex);
      queue->ready.wait(lock, [&] { return queue->stopping || !queue->tasks.empty(); });
      // Stopping alone does not end a worker; the queue must be empty too.
      if (queue->tasks.empty()) return;
      task = std::move(queue->tasks.front());
      queue->tasks.pop_front();
    }
    // Runs with the mutex released, so a task may itself call spawn.
    task();
  }
}

}  // namespace barnlow
