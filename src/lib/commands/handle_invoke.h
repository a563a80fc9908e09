#pragma once
#include <string>
#include <string_view>

#include "lib/commands/command_call.h"

namespace barnlow {

// Answers one of the host's 17 commands and returns true, or returns false
// (answering nothing) for any other name; the shell then answers
// command_not_found_text(name). Task commands answer later from the task workers,
// file commands from the file queue when the handle has one.
bool handle_invoke(CommandCall call);

// The shell's answer for a name that no one handles.
std::string command_not_found_text(std::string_view name);

}  // namespace barnlow
