#pragma once
// The setup step: runs once on the window thread while the program starts,
// before the window answers anything. It absorbs every failure itself.
#include <memory>

#include "diag/clock.h"
#include "diag/post_to_window.h"
#include "lib/task_runner.h"

namespace barnlow {

struct SetupEnv {
  PostToWindow post_to_window;
  // Wall time for file names and log lines, monotonic time for the watchdog.
  diag::Clock clock = diag::Clock::system();
  // The queue of the commands that write the record file: the copies of that file are made on it,
  // so none of them writes it before the copies are taken, while the window opens meanwhile.
  // None: the copies are made inline.
  std::shared_ptr<TaskRunner> file_queue;
};

void setup_step(const SetupEnv& env);

}  // namespace barnlow
