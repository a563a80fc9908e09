#include "lib/commands/log_folder_opener.h"

#include "lib/platform/platform.h"
#include "lib/text/utf8_text.h"

namespace barnlow::commands {

Reply open_log_folder(const diag::DiagnosticLog& log, const ShowFolder& show) {
  const auto folder = log.folder();
  if (!folder) return Reply::failure("no log folder");
  try {
    show(*folder);
  } catch (...) {
    // Not shown; the path is answered all the same.
  }
  return Reply::success(lossy_utf8(folder->native()));
}

void show_folder_in_file_manager(const std::filesystem::path& folder) { platform::show_folder(folder); }

}  // namespace barnlow::commands
