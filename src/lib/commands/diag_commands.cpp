/*
 * Lets the pages add a line to the process-wide diagnostic log, read its recent text and open its
 * folder.
 */
#include "diag/diagnostic_log.h"
#include "diag/recent_log.h"
#include "lib/commands/commands.h"
#include "lib/commands/log_folder_opener.h"

namespace barnlow::commands {

Reply diag_log(const AppHandle&, const DecodedArgs& args) {
  diag::process_log().post_line(args.text("text"));
  return Reply::success();
}

Reply diag_read(const AppHandle&, const DecodedArgs&) {
  const auto folder = diag::process_log().folder();
  // Without a log folder the call still succeeds, with empty text.
  return Reply::success(folder ? diag::recent_log_text(*folder) : std::string());
}

Reply diag_open(const AppHandle&, const DecodedArgs&) {
  return open_log_folder(diag::process_log(), show_folder_in_file_manager);
}

}  // namespace barnlow::commands
