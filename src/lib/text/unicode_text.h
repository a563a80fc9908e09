#pragma once
// UTF-8 helpers on ICU's character properties.
#include <string>
#include <string_view>

namespace barnlow {

bool is_valid_utf8(std::string_view bytes);

// Any character with the Unicode White_Space property. Ill-formed bytes are not white space.
bool has_white_space(std::string_view utf8);

// The text without Unicode White_Space at either end.
std::string_view trim_white_space(std::string_view utf8);

// The bytes unchanged when they are valid UTF-8; otherwise each ill-formed sequence becomes U+FFFD.
std::string repair_utf8(std::string bytes);

}  // namespace barnlow
