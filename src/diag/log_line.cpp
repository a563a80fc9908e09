/*
 * Turns a message and its time into a one-line record and a file name. Cleaning takes out the
 * message's own line breaks, so the line feed added at the end is the only one.
 */
#include "diag/log_line.h"

#include "diag/utc_time.h"

namespace barnlow::diag {

namespace {
bool is_utf8_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::string clean_log_text(std::string_view message) {
  std::string kept;
  kept.reserve(message.size());
  std::size_t code_points = 0;
  for (char byte : message) {
    if (byte == '\r') continue;
    // Continuation bytes are not counted, so in valid UTF-8 the cut falls between characters.
    if (!is_utf8_continuation(byte) && ++code_points > kMaxMessageCodePoints) break;
    kept.push_back(byte);
  }
  std::string cleaned;
  cleaned.reserve(kept.size());
  for (char byte : kept) {
    if (byte == '\n') {
      // Expanded after the cut: "a\r\nb" counts as 3 code points and becomes "a | b", so the
      // result can be longer than the limit.
      cleaned += " | ";
    } else {
      cleaned.push_back(byte);
    }
  }
  return cleaned;
}

std::string format_log_line(std::uint64_t wall_ms, std::string_view message) {
  std::string line = utc_time_of_day_text(wall_ms);
  line.push_back(' ');
  line += clean_log_text(message);
  line.push_back('\n');
  return line;
}

std::string log_file_name(std::uint64_t wall_ms) {
  return "log-" + utc_date_text(wall_ms) + ".txt";
}

}  // namespace barnlow::diag
