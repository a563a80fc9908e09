/*
 * Sends a page call down one of two paths by the prefix of its name. Built-in names must pass the
 * permission set before they are answered here; the rest go to handle_invoke.
 */
#include "lib/bridge/page_call.h"

#include "lib/commands/handle_invoke.h"

namespace barnlow {

void dispatch_page_call(const PermissionAuthority& permissions, BuiltinCommands& builtins,
                        std::string_view window_label, CommandCall call) {
  // The answer channel and the name are copied because the call is moved away below, yet both are
  // still needed for the not-found reply. Copies of the channel share one answered flag.
  const Answer answer = call.answer;
  const std::string name = call.name;
  if (std::string_view(name).substr(0, kBuiltinPrefix.size()) == kBuiltinPrefix) {
    if (!permissions.allows(name, window_label, true)) {
      answer.send(Reply::failure(not_allowed_text(name)));
      return;
    }
    if (auto reply = builtins.answer(name, call.args)) {
      answer.send(*reply);
    } else {
      answer.send(Reply::failure(command_not_found_text(name)));
    }
    return;
  }
  if (!handle_invoke(std::move(call))) answer.send(Reply::failure(command_not_found_text(name)));
}

}  // namespace barnlow
