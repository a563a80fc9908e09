#pragma once
// The setup step: runs once on the window thread while the program starts,
// before the window answers anything. It absorbs every failure itself.
#include <functional>

#include "diag/clock.h"
#include "diag/post_to_window.h"

namespace barnlow {

struct SetupEnv {
  PostToWindow post_to_window;
  // Wall time for file names and log lines, monotonic time for the watchdog.
  diag::Clock clock = diag::Clock::system();
  // Where the copies of the record file are made: the queue of the commands that write that file,
  // so none of them writes it before the copies are taken, while the window opens meanwhile.
  // Inline unless told.
  std::function<void(std::function<void()>)> on_file_queue = [](std::function<void()> task) { task(); };
};

void setup_step(const SetupEnv& env);

}  // namespace barnlow
