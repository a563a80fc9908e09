#pragma once
// The table of the host's commands: name, arguments in decoding order, how it runs.
#include <span>
#include <string_view>
#include <vector>

#include "lib/commands/arguments.h"
#include "lib/commands/command_call.h"

namespace barnlow {

using InlineCommand = Reply (*)(const AppHandle&, const DecodedArgs&);
using TaskCommand = void (*)(CommandCall);

struct CommandEntry {
  std::string_view name;
  std::vector<ArgSpec> args;
  InlineCommand run_inline = nullptr;  // exactly one of these two is set
  TaskCommand run_task = nullptr;
  // A file command: `run_inline` runs on the application's file queue when it has one,
  // one call at a time in the order they came, so the window thread never waits on a disk.
  bool on_file_queue = false;
};

// All 17 commands, in the table's order.
std::span<const CommandEntry> command_table();

// The entry whose name equals `name` exactly, or nullptr.
const CommandEntry* find_command(std::string_view name);

}  // namespace barnlow
