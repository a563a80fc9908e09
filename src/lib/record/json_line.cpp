/*
 * Checks the grammar of one JSON text in a single forward pass, without building any value. The
 * scanner's methods share one cursor, p_: a method that succeeds leaves it just past what it took,
 * and a false ends the whole check, so the cursor isn't put back. Open containers are kept in a
 * bit set rather than by recursion, so deep input can't use up the call stack.
 */
#include "lib/record/json_line.h"

#include <bitset>
#include <cstdint>

namespace barnlow {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool whole_value() {
    skip_space();
    if (!value()) return false;
    skip_space();
    // Text left over is refused here: in "01" the number ends after the 0, and in "truex" the
    // literal ends before the x.
    return p_ == end_;
  }

 private:
  // One value; arrays and objects are walked with an explicit stack of open containers.
  bool value() {
    int depth = 0;
    std::bitset<kMaxJsonDepth + 1> is_object;
    for (;;) {
      // Expecting a value here.
      if (p_ == end_) return false;
      if (*p_ == '[' || *p_ == '{') {
        // The 128th open container is refused, so the indexes used in is_object stay from 0 to
        // 126.
        if (depth == kMaxJsonDepth) return false;
        bool object = *p_ == '{';
        ++p_;
        is_object[depth++] = object;
        skip_space();
        // Only an empty container closes here. After a comma the loop wants a value, so "[1,]"
        // fails when number() meets the bracket.
        if (p_ != end_ && *p_ == (object ? '}' : ']')) {
          ++p_;
          --depth;
        } else {
          if (object && !member_key()) return false;
          continue;
        }
      } else if (!scalar()) {
        return false;
      }
      // After a value: close containers or move to the next element.
      for (;;) {
        if (depth == 0) return true;
        skip_space();
        if (p_ == end_) return false;
        const bool object = is_object[depth - 1];
        if (*p_ == ',') {
          ++p_;
          skip_space();
          if (object && !member_key()) return false;
          break;
        }
        if (*p_ != (object ? '}' : ']')) return false;
        ++p_;
        // The closed container is itself a finished value, so the loop goes on with the one around
        // it.
        --depth;
      }
    }
  }

  // `"key" :` with the white space around the colon; leaves p_ at the member's value.
  bool member_key() {
    if (p_ == end_ || *p_ != '"' || !string()) return false;
    skip_space();
    if (p_ == end_ || *p_ != ':') return false;
    ++p_;
    skip_space();
    return true;
  }

  // Needs p_ before end_, which value() has tested.
  bool scalar() {
    switch (*p_) {
      case '"': return string();
      case 't': return literal("true");
      case 'f': return literal("false");
      case 'n': return literal("null");
      default: return number();
    }
  }

  bool literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool digits() {
    if (p_ == end_ || !digit(*p_)) return false;
    while (p_ != end_ && digit(*p_)) ++p_;
    return true;
  }

  bool number() {
    if (*p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (!digits()) {
      return false;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (!digits()) return false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digits()) return false;
    }
    return true;
  }

  static bool hex(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

  // From the opening quote to just past the closing one.
  bool string() {
    ++p_;
    while (p_ != end_) {
      // Unsigned, so that bytes from 0x80 up don't fall under the control-character test below.
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!escape()) return false;
      } else if (c < 0x80) {
        ++p_;
      } else if (!utf8_sequence()) {
        return false;
      }
    }
    return false;
  }

  bool escape() {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
        ++p_;
        return true;
      case 'u':
        ++p_;
        for (int i = 0; i < 4; ++i, ++p_) {
          if (p_ == end_ || !hex(*p_)) return false;
        }
        return true;
      default:
        return false;
    }
  }

  // One well-formed multi-byte UTF-8 sequence (no overlongs, no surrogates, at most U+10FFFF).
  bool utf8_sequence() {
    const auto lead = static_cast<unsigned char>(*p_);
    int trail;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the first trail byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2;
      // After 0xE0 a first trail byte under 0xA0 would make an overlong form: E0 9F BF would spell
      // U+07FF, which fits in two bytes.
      if (lead == 0xE0) low = 0xA0;
      // After 0xED the bytes from 0xA0 up lead to surrogates: ED A0 80 would be U+D800.
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The sequence needs trail + 1 bytes: E2 82 AC has a trail of 2, so two bytes left are too
    // few.
    if (end_ - p_ <= trail) return false;
    for (int i = 1; i <= trail; ++i) {
      const auto b = static_cast<unsigned char>(p_[i]);
      if (i == 1 ? (b < low || b > high) : (b < 0x80 || b > 0xBF)) return false;
    }
    p_ += trail + 1;
    return true;
  }

  void skip_space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

bool is_one_json_value(std::string_view line) { return Scanner(line).whole_value(); }

}  // namespace barnlow
