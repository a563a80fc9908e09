#pragma once
#include <string>
#include <string_view>

namespace barnlow {

// Keeps Unicode letters (Alphabetic) and numbers (Nd, Nl, No), spaces, "-", "_" and ".";
// drops every other character. May answer the empty text.
std::string sanitize_file_name(std::string_view name);

}  // namespace barnlow
