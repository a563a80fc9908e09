/*
 * Answers an export call with whatever not_built returns, without reading its arguments.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

void export_files_task(CommandCall call) { call.answer.send(not_built("export_files")); }

}  // namespace barnlow::commands
