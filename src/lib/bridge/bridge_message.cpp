/*
 * Checks and unpacks the JSON envelope of a page call and writes the text of its reply. A message
 * becomes a request only after its token has matched, and malformed text gives nothing instead of
 * an exception. Making a token does throw when no random bytes come, so there is no fallback to a
 * weaker one.
 */
#include "lib/bridge/bridge_message.h"

#include <cstdio>
#include <system_error>

#include "lib/platform/platform.h"

namespace barnlow {
bool same_token(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // XOR leaves a set bit where two bytes differ and OR keeps it, so the loop runs to the end
  // instead of stopping at the first difference.
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string new_bridge_token() {
  unsigned char bytes[16];
  if (auto filled = platform::fill_random(bytes); !filled.ok()) {
    throw std::system_error(filled.code(), "no random bytes for the bridge token");
  }
  std::string token;
  char hex[3];
  for (unsigned char b : bytes) {
    // The leading zero keeps two digits for each byte: 10 gives "0a", and 16 bytes give 32 digits.
    std::snprintf(hex, sizeof hex, "%02x", b);
    token += hex;
  }
  return token;
}

std::optional<BridgeRequest> parse_bridge_message(std::string_view text, std::string_view token) {
  // An empty expected token would match an empty "t", so it is refused first.
  if (token.empty()) return std::nullopt;
  // With exceptions turned off, bad JSON gives a discarded value, which the object test below
  // rejects.
  nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (!message.is_object()) return std::nullopt;
  auto t = message.find("t");
  auto n = message.find("n");
  if (t == message.end() || !t->is_string() || !same_token(t->get_ref<const std::string&>(), token)) {
    return std::nullopt;
  }
  if (n == message.end() || !n->is_string()) return std::nullopt;
  BridgeRequest request{n->get<std::string>(), nlohmann::json::object()};
  if (auto a = message.find("a"); a != message.end() && a->is_object()) request.args = std::move(*a);
  return request;
}

std::string reply_text(const Reply& reply) {
  nlohmann::json out;
  out["ok"] = reply.ok;
  if (reply.ok) {
    out["value"] = reply.value;
  } else {
    out["error"] = reply.error;
  }
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace barnlow
