/*
 * Finds the command for a call and runs it as a task, on the file queue or directly on the calling
 * thread. Inline commands get their arguments decoded first, and a decoding error becomes the
 * answer. Task commands receive the whole call and answer it themselves.
 */
#include "lib/commands/handle_invoke.h"

#include "lib/commands/command_table.h"
#include "lib/task_runner.h"

namespace barnlow {

namespace {

void run_inline(const CommandEntry& entry, const CommandCall& call) {
  DecodeResult decoded = decode_arguments(entry.name, call.args, entry.args);
  if (decoded.error) {
    call.answer.send(Reply::failure(*decoded.error));
    return;
  }
  call.answer.send(entry.run_inline(call.app, decoded.args));
}

}  // namespace

bool handle_invoke(CommandCall call) {
  const CommandEntry* entry = find_command(call.name);
  // Nothing has been answered at this point, so the caller has to send the reply.
  if (entry == nullptr) return false;

  if (entry->run_task != nullptr) {
    if (!call.app.tasks) {
      call.answer.send(Reply::failure("no task runtime"));
      return true;
    }
    auto task = entry->run_task;
    call.app.tasks->spawn([task, call = std::move(call)]() mutable { task(std::move(call)); });
    return true;
  }

  // Without a file queue, a file command falls through and runs on the calling thread.
  if (entry->on_file_queue && call.app.files) {
    // The lambda takes call and the runner handle inside it, so this copy keeps the queue alive
    // during spawn.
    auto files = call.app.files;
    files->spawn([entry, call = std::move(call)] { run_inline(*entry, call); });
    return true;
  }
  run_inline(*entry, call);
  return true;
}

std::string command_not_found_text(std::string_view name) {
  std::string text = "Command ";
  text.append(name).append(" not found");
  return text;
}

}  // namespace barnlow
