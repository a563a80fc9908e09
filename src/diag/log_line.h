#pragma once
// The text of one diagnostic line and the name of the day's file.
#include <cstdint>
#include <string>
#include <string_view>

namespace barnlow::diag {

inline constexpr std::size_t kMaxMessageCodePoints = 2000;

// Carriage returns dropped, cut to its first 2,000 code points, line feeds shown as " | ".
std::string clean_log_text(std::string_view message);

// "HH:MM:SS.mmm <cleaned text>\n" in UTC.
std::string format_log_line(std::uint64_t wall_ms, std::string_view message);

// "log-YYYY-MM-DD.txt" of the line's UTC day.
std::string log_file_name(std::uint64_t wall_ms);

}  // namespace barnlow::diag
