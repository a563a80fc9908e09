#pragma once
// Text work that the host leaves to the system's libraries: UTF-8 repair, base64,
// SHA-256 and shell-style patterns.
#include <string>
#include <string_view>

namespace barnlow::platform {

// `bytes` as valid UTF-8: every damaged sequence becomes U+FFFD.
std::string make_valid_utf8(std::string_view bytes);

// `bytes` in standard base64 with padding.
std::string base64_encode(std::string_view bytes);

// The SHA-256 digest of `bytes`, in standard base64.
std::string sha256_base64(std::string_view bytes);

// True when `text` matches the shell-style pattern ("main", "win-*", "[ab]?") as the
// system's file-name matching reads it, with no flags.
bool matches_glob(const std::string& pattern, const std::string& text);

}  // namespace barnlow::platform
