#pragma once
// The envelope of one call from the page bridge: the per-run token, the
// command name and the argument record, as JSON text; and the reply text.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/commands/command_call.h"

namespace barnlow {

struct BridgeRequest {
  std::string name;
  nlohmann::json args;  // always an object
};

// A fresh random token (32 hex digits) for this run's bridge; throws std::system_error
// when the system gives no random bytes.
std::string new_bridge_token();

// True when the two tokens are equal, compared in time that depends only on their length.
bool same_token(std::string_view a, std::string_view b);

// The call in `text` ({"t": token, "n": name, "a": args}), or nothing when the
// text is malformed or does not carry exactly `token`.
std::optional<BridgeRequest> parse_bridge_message(std::string_view text, std::string_view token);

// {"ok":true,"value":…} or {"ok":false,"error":"…"}, which the bridge turns
// into a resolved or rejected promise.
std::string reply_text(const Reply& reply);

}  // namespace barnlow
