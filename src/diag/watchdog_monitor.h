#pragma once
// The watchdog's decisions: from the heartbeat's age at each check, which "!!! " line to write.
#include <cstdint>
#include <optional>
#include <string>

namespace barnlow::diag {

inline constexpr std::uint64_t kWatchdogPeriodMs = 500;
inline constexpr std::uint64_t kStuckAtAgeMs = 2'500;
inline constexpr std::uint64_t kAnsweringBelowAgeMs = 1'000;
inline constexpr std::uint64_t kStillStuckEveryMs = 30'000;

// Milliseconds as seconds with one decimal, rounded half to even: 2650 -> "2.6", 70449 -> "70.4".
std::string seconds_one_decimal(std::uint64_t ms);

class WatchdogMonitor {
 public:
  // `now_ms` and `heartbeat_ms` are readings of one monotonic clock.
  std::optional<std::string> check(std::uint64_t now_ms, std::uint64_t heartbeat_ms);

 private:
  bool stuck_ = false;
  std::uint64_t stuck_since_ = 0;
  std::uint64_t last_report_ = 0;
};

}  // namespace barnlow::diag
