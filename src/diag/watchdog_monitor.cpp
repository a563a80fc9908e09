/*
 * Turns heartbeat ages into at most one message per check, remembering between checks whether the
 * window counts as stuck. That state starts at 2,500 ms but ends only below 1,000 ms, so an age
 * between the two does not toggle it.
 */
#include "diag/watchdog_monitor.h"

namespace barnlow::diag {

std::string seconds_one_decimal(std::uint64_t ms) {
  std::uint64_t tenths = ms / 100;
  const std::uint64_t rest = ms % 100;
  // Exact halves go to the even tenth: 2750 has 27 tenths and rest 50, so it gives 2.8.
  if (rest > 50 || (rest == 50 && tenths % 2 == 1)) ++tenths;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::optional<std::string> WatchdogMonitor::check(std::uint64_t now_ms, std::uint64_t heartbeat_ms) {
  // A heartbeat later than now_ms counts as age 0; the unsigned subtraction would wrap.
  const std::uint64_t age = heartbeat_ms > now_ms ? 0 : now_ms - heartbeat_ms;
  if (!stuck_) {
    if (age < kStuckAtAgeMs) return std::nullopt;
    stuck_ = true;
    // This equals the heartbeat: one of 10,000 checked at 12,500 reports 2.5 s, and a check at
    // 42,500 reports 32 s so far.
    stuck_since_ = now_ms - age;
    last_report_ = now_ms;
    return "!!! WINDOW STUCK - not answering for " + seconds_one_decimal(age) +
           " s (still waiting...)";
  }
  if (age < kAnsweringBelowAgeMs) {
    stuck_ = false;
    return "!!! window answering again - it was stuck for " +
           seconds_one_decimal(now_ms - stuck_since_) + " s";
  }
  if (now_ms - last_report_ >= kStillStuckEveryMs) {
    last_report_ = now_ms;
    return "!!! still stuck - " + std::to_string((now_ms - stuck_since_) / 1000) + " s so far";
  }
  return std::nullopt;
}

}  // namespace barnlow::diag
