#pragma once
// UTC date and time-of-day texts of a wall-clock reading.
#include <cstdint>
#include <string>

namespace barnlow::diag {

// "YYYY-MM-DD" of the UTC day holding `wall_ms` (milliseconds since 1970).
std::string utc_date_text(std::uint64_t wall_ms);

// "HH:MM:SS.mmm", the UTC time of day of `wall_ms`.
std::string utc_time_of_day_text(std::uint64_t wall_ms);

}  // namespace barnlow::diag
