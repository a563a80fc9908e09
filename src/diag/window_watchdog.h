#pragma once
// The window watchdog: every 500 ms it posts a heartbeat task to the window thread and
// writes "!!! " lines to the diagnostic log while the window thread does not run them.
#include <stop_token>

#include "diag/clock.h"
#include "diag/diagnostic_log.h"
#include "diag/heartbeat.h"
#include "diag/post_to_window.h"

namespace barnlow::diag {

struct WatchdogParts {
  PostToWindow post_to_window;
  Clock clock;
  Heartbeat* heartbeat;
  DiagnosticLog* log;
};

// The watchdog thread's body; returns only once `stop` is requested.
void run_window_watchdog(const WatchdogParts& parts, std::stop_token stop);

// Starts the process-wide watchdog on the window heartbeat and the process log; it runs
// until the process ends. Answers false when no thread could be started.
bool start_window_watchdog(PostToWindow post_to_window, Clock clock);

}  // namespace barnlow::diag
