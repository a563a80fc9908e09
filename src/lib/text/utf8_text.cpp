/*
 * Checks, converts and cuts text that comes from disk, including file names, whose bytes need not
 * be UTF-8.
 */
#include "lib/text/utf8_text.h"

#include <unicode/utf8.h>

#include <cstring>

#include "lib/platform/file_io.h"
#include "lib/platform/system_text.h"

namespace barnlow {

bool is_valid_utf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const auto length = static_cast<std::int32_t>(bytes.size());
  // ICU's macros index with 32-bit integers, so longer input is reported as not valid before the
  // narrowed length is used.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return false;
  std::int32_t i = 0;
  while (i < length) {
    // Plain ASCII, eight bytes at a time.
    if (i + 8 <= length) {
      std::uint64_t word;
      std::memcpy(&word, s + i, sizeof word);
      // No top bit is set, so all eight bytes are ASCII. The test is tried again after each other
      // character, so later ASCII runs are quick too.
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string lossy_utf8(std::string_view bytes) {
  return platform::make_valid_utf8(bytes);
}

std::string file_name_of(const std::filesystem::path& path) {
  // A path ending in a separator, such as "/data/", has no last component.
  if (!path.has_filename()) return {};
  return lossy_utf8(path.filename().native());
}

std::string read_utf8_file_or_empty(const std::filesystem::path& file) {
  std::string bytes;
  if (!platform::read_whole_file(file, bytes).ok() || !is_valid_utf8(bytes)) return {};
  return bytes;
}

std::string utf8_tail(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // The start then moves forward past continuation bytes, so the result can be shorter than asked:
  // the last 1 byte of "é" gives an empty text.
  std::size_t start = text.size() - max_bytes;
  while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
  return std::string(text.substr(start));
}

}  // namespace barnlow
