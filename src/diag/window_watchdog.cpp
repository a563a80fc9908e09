/*
 * Watches the window thread from another thread. Each round waits, posts a task that stamps the
 * heartbeat, then gives the last stamp to WatchdogMonitor and logs the line it may return. The
 * stamp is made only when the window thread runs the task, so a blocked thread shows as a growing
 * age.
 */
#include "diag/window_watchdog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "diag/watchdog_monitor.h"

namespace barnlow::diag {

Heartbeat& window_heartbeat() {
  static Heartbeat* heartbeat = new Heartbeat();
  return *heartbeat;
}

void run_window_watchdog(const WatchdogParts& parts, std::stop_token stop) {
  std::mutex sleep_mutex;
  std::condition_variable_any wake;
  WatchdogMonitor monitor;
  for (;;) {
    {
      std::unique_lock lock(sleep_mutex);
      // The predicate stays false, so only the timeout or a stop request ends the wait.
      wake.wait_for(lock, stop, std::chrono::milliseconds(kWatchdogPeriodMs), [] { return false; });
    }
    if (stop.stop_requested()) return;
    try {
      // The task holds its own copies because it may run after this function has returned; the
      // heartbeat it points to must still exist then.
      parts.post_to_window([heartbeat = parts.heartbeat, clock = parts.clock] {
        heartbeat->stamp(clock.mono_ms());
      });
    } catch (...) {
      // Not posted: the age keeps growing and the window is reported stuck.
    }
    if (auto line = monitor.check(parts.clock.mono_ms(), parts.heartbeat->last())) {
      parts.log->write_line(*line);
    }
  }
}

bool start_window_watchdog(PostToWindow post_to_window, Clock clock) {
  WatchdogParts parts{std::move(post_to_window), std::move(clock), &window_heartbeat(),
                      &process_log()};
  try {
    // A default stop_token can never be stopped, so no stop request ends the detached thread; the
    // heartbeat and log it points to are never destroyed.
    std::thread([parts = std::move(parts)] { run_window_watchdog(parts, std::stop_token{}); })
        .detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace barnlow::diag
