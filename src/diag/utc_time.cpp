/*
 * Splits a millisecond count into a UTC date and a time of day by integer division, with no use of
 * the local time zone.
 */
#include "diag/utc_time.h"

#include <chrono>
#include <cstdio>

namespace barnlow::diag {

namespace {
constexpr std::uint64_t kMsPerDay = 86'400'000;
}

std::string utc_date_text(std::uint64_t wall_ms) {
  using namespace std::chrono;
  // 86,400,000 ms is day 1 and prints 1970-01-02; one millisecond less is still day 0.
  const sys_days day{days{static_cast<days::rep>(wall_ms / kMsPerDay)}};
  const year_month_day ymd{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

std::string utc_time_of_day_text(std::uint64_t wall_ms) {
  // 90,061,001 ms is 90,061 s, which leaves 3,661 s of the day and prints 01:01:01.001.
  const std::uint64_t seconds = (wall_ms / 1000) % 86'400;
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%03u", static_cast<unsigned>(seconds / 3600),
                static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60),
                static_cast<unsigned>(wall_ms % 1000));
  return text;
}

}  // namespace barnlow::diag
