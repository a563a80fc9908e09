#pragma once
// What the hand-off commands accept before anything is started.
#include <string_view>

namespace barnlow {

inline constexpr size_t kLongestWebLinkBytes = 1999;
inline constexpr size_t kLongestPhoneNumber = 29;

// "https://" or "http://" (lower case), at most 1,999 bytes, valid UTF-8 without
// white space, double quotes, "<" or ">".
bool is_web_link(std::string_view url);

// 1 to 29 characters, each a digit, "#", "*" or "+".
bool is_phone_number(std::string_view number);

// Starts with "mailto:" (lower case) and holds no double quote.
bool is_mail_link(std::string_view mailto);

}  // namespace barnlow
