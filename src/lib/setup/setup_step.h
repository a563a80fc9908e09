#pragma once
// The setup step: runs once on the window thread while the program starts,
// before the window answers anything. It absorbs every failure itself.
#include "diag/clock.h"
#include "diag/post_to_window.h"

namespace barnlow {

struct SetupEnv {
  PostToWindow post_to_window;
  // Wall time for file names and log lines, monotonic time for the watchdog.
  diag::Clock clock = diag::Clock::system();
};

void setup_step(const SetupEnv& env);

}  // namespace barnlow
