/*
 * Checks, trims and repairs UTF-8 with ICU's macros. The validity check, the white space search
 * and the repair share one walk over code points, which reports ill-formed bytes as a negative
 * value; trimming steps inward from both ends instead.
 */
#include "lib/text/unicode_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace barnlow {
namespace {

// Walks the code points of `text`; `visit(c, start, end)` gets c < 0 for an ill-formed
// sequence and may stop the walk by returning false.
template <typename Visit>
void for_each_code_point(std::string_view text, Visit visit) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (!visit(c, start, i)) return;
  }
}

// The sign is tested first because a negative value stands for ill-formed bytes and is no code
// point to look up.
bool white(UChar32 c) { return c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  size_t i = 0;
  // ASCII runs are by far the most common; step over them eight bytes at a time.
  while (i + 8 <= bytes.size()) {
    uint64_t word;
    __builtin_memcpy(&word, bytes.data() + i, 8);
    // A set top bit marks a byte beyond ASCII. All bytes before i are then ASCII, so the walk
    // below starts on a character boundary; it also takes a tail shorter than eight bytes.
    if (word & 0x8080808080808080ull) break;
    i += 8;
  }
  bool valid = true;
  for_each_code_point(bytes.substr(i), [&](UChar32 c, int32_t, int32_t) {
    if (c < 0) valid = false;
    return valid;
  });
  return valid;
}

bool has_white_space(std::string_view utf8) {
  bool found = false;
  for_each_code_point(utf8, [&](UChar32 c, int32_t, int32_t) {
    // Overwriting is sound because the walk stops at the first hit.
    found = white(c);
    return !found;
  });
  return found;
}

// The result is a view into the caller's bytes and must not outlive them.
std::string_view trim_white_space(std::string_view utf8) {
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  int32_t begin = 0;
  int32_t end = static_cast<int32_t>(utf8.size());
  while (begin < end) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(s, next, end, c);
    if (!white(c)) break;
    begin = next;
  }
  while (end > begin) {
    int32_t prev = end;
    UChar32 c;
    U8_PREV(s, begin, prev, c);
    if (!white(c)) break;
    end = prev;
  }
  return utf8.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

std::string repair_utf8(std::string bytes) {
  // Valid text, the usual case, goes back without a second buffer.
  if (is_valid_utf8(bytes)) return bytes;
  std::string repaired;
  repaired.reserve(bytes.size() + 16);
  std::string_view view(bytes);
  for_each_code_point(view, [&](UChar32 c, int32_t start, int32_t end) {
    if (c < 0) {
      // U+FFFD takes three bytes, so the text can grow: "a", FF, "b" goes from 3 bytes to 5.
      repaired += "\xEF\xBF\xBD";
    } else {
      repaired.append(view.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    }
    return true;
  });
  return repaired;
}

}  // namespace barnlow
