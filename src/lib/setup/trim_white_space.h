#pragma once
#include <string>
#include <string_view>

namespace barnlow::setup {

// The text without Unicode White_Space characters at either end (UTF-8 in and out).
std::string trim_white_space(std::string_view text);

}  // namespace barnlow::setup
