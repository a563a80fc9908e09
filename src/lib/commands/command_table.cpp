/*
 * Holds the fixed list of host commands and finds an entry by its exact name. An entry lists its
 * arguments in decoding order, which decides which error is reported when several are wrong. Its
 * function sits in the inline or the task slot, and handle_invoke picks the way to run it from
 * that.
 */
#include "lib/commands/command_table.h"

#include "lib/commands/commands.h"

namespace barnlow {
namespace {

using enum ArgType;
namespace c = commands;
// Rows that leave this out keep the default false and run on the calling thread.
constexpr bool kFileQueue = true;

const std::vector<CommandEntry>& table() {
  // Built once, on the first call, and never changed, so pointers from find_command stay valid for
  // calls still waiting in a queue.
  static const std::vector<CommandEntry> entries = {
      {"append_events", {{"lines", TextList}}, c::append_events, nullptr, kFileQueue},
      {"load_log", {}, c::load_log, nullptr, kFileQueue},
      {"set_aside_log", {}, c::set_aside_log, nullptr, kFileQueue},
      {"device_id", {}, c::device_id, nullptr, kFileQueue},
      {"open_folder", {{"path", Text}}, c::open_folder},
      {"open_link", {{"url", Text}}, c::open_link},
      {"open_tel", {{"number", Text}}, c::open_tel},
      {"show_and_mail", {{"path", Text}, {"mailto", Text}}, c::show_and_mail},
      {"voice_typing", {}, c::voice_typing},
      {"save_photo", {{"id", Text}, {"data", Text}}, c::save_photo, nullptr, kFileQueue},
      {"read_photo", {{"id", Text}}, c::read_photo, nullptr, kFileQueue},
      {"list_photos", {}, c::list_photos, nullptr, kFileQueue},
      {"delete_photo", {{"id", Text}, {"preview", OptionalBool}}, c::delete_photo, nullptr, kFileQueue},
      {"export_files", {{"folder", Text}, {"files", TextMap}, {"photos", OptionalBool}}, nullptr,
       c::export_files_task},
      {"diag_log", {{"text", Text}}, c::diag_log},
      {"diag_read", {}, c::diag_read},
      {"diag_open", {}, c::diag_open},
  };
  return entries;
}

}  // namespace

std::span<const CommandEntry> command_table() { return table(); }

// A new command with a name outside these limits would never be found until they are widened;
// load_log has 8 characters and set_aside_log 13.
const CommandEntry* find_command(std::string_view name) {
  // Every name is 8 to 13 characters: anything else is refused without comparing text.
  if (name.size() < 8 || name.size() > 13) return nullptr;
  for (const auto& entry : table()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace barnlow
