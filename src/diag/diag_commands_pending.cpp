/*
 * Answers three diagnostics commands with `not_built` and the command's own name, ignoring the
 * handle and the arguments.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

Reply diag_log(const AppHandle&, const DecodedArgs&) { return not_built("diag_log"); }
Reply diag_read(const AppHandle&, const DecodedArgs&) { return not_built("diag_read"); }
Reply diag_open(const AppHandle&, const DecodedArgs&) { return not_built("diag_open"); }

}  // namespace barnlow::commands
