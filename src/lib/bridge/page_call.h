#pragma once
// Routes one checked call of the main window's pages: the shell's built-in
// commands under the permission set, every other name to the host's commands.
#include "context/permission_catalogue.h"
#include "lib/bridge/builtin_commands.h"
#include "lib/commands/command_call.h"

namespace barnlow {

inline constexpr std::string_view kBuiltinPrefix = "plugin:";

// Answers `call` exactly once (export_files later, from its task).
void dispatch_page_call(const PermissionAuthority& permissions, BuiltinCommands& builtins,
                        std::string_view window_label, CommandCall call);

}  // namespace barnlow
