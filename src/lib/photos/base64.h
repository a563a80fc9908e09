#pragma once
// Base64 of the photo store and exports: standard alphabet, "=" padding.
#include <optional>
#include <string>
#include <string_view>

namespace barnlow {

// Lenient reader: line feeds, carriage returns, spaces and "=" are skipped wherever
// they stand; any other byte outside the alphabet fails. Leftover bits are dropped.
std::optional<std::string> decode_base64(std::string_view text);

// Padded, without line breaks.
std::string encode_base64(std::string_view bytes);

}  // namespace barnlow
