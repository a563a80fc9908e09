#pragma once
// Grammar check of one record line: exactly one JSON value (RFC 8259) with
// only JSON white space around it, arrays and objects nested at most
// kMaxJsonDepth levels. Strings must be UTF-8; "\u" escapes may name lone
// surrogates; numbers are checked by grammar only, never by range.
#include <string_view>

namespace barnlow {

inline constexpr int kMaxJsonDepth = 127;

bool is_one_json_value(std::string_view line);

}  // namespace barnlow
