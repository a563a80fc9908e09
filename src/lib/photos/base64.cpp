/*
 * Converts between base64 text and raw bytes. Decoding looks up each byte in a table built at
 * compile time, which holds a 6-bit value or a negative marker; encoding is handed to the platform
 * layer.
 */
#include "lib/photos/base64.h"

#include <array>
#include <cstdint>

#include "lib/platform/system_text.h"

namespace barnlow {
namespace {

constexpr int8_t kSkip = -2;
constexpr int8_t kForeign = -1;

constexpr std::array<int8_t, 256> make_symbol_table() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = kForeign;
  for (int i = 0; i < 26; ++i) {
    table['A' + i] = static_cast<int8_t>(i);
    table['a' + i] = static_cast<int8_t>(26 + i);
  }
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<int8_t>(52 + i);
  table['+'] = 62;
  table['/'] = 63;
  for (unsigned char c : {'\n', '\r', ' ', '='}) table[c] = kSkip;
  return table;
}

constexpr auto kSymbols = make_symbol_table();

}  // namespace

std::optional<std::string> decode_base64(std::string_view text) {
  std::string bytes;
  // Each four symbols give three bytes and the rest is rounded down: 7 symbols reserve 3 + 2 = 5.
  bytes.reserve(text.size() / 4 * 3 + (text.size() % 4) * 3 / 4);
  uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char c : text) {
    const int8_t v = kSymbols[c];
    if (v == kSkip) continue;
    if (v == kForeign) return std::nullopt;
    // Bits shifted out at the top have already been written, since fewer than 8 are pending here.
    // For "TW", 19 and 22 make 1238 with 12 bits; shifting right by 4 gives 77, "M", and leaves 4
    // bits.
    buffer = (buffer << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return bytes;
}

std::string encode_base64(std::string_view bytes) {
  return platform::base64_encode(bytes);
}

}  // namespace barnlow
