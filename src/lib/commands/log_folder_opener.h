#pragma once
// diag_open's work: show the log folder and answer its path.
#include <filesystem>
#include <functional>

#include "diag/diagnostic_log.h"
#include "lib/commands/command_call.h"

namespace barnlow::commands {

using ShowFolder = std::function<void(const std::filesystem::path&)>;

// "no log folder" while the log has none; else shows it (a failure is ignored) and answers its path.
Reply open_log_folder(const diag::DiagnosticLog& log, const ShowFolder& show);

// Hands the folder to the desktop's file manager; failures are ignored.
void show_folder_in_file_manager(const std::filesystem::path& folder);

}  // namespace barnlow::commands
