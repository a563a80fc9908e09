/*
 * Prepares the log folder and then hands it to the log. Old files are removed first, and the
 * banner comes last because write_line drops lines until open has set a folder. File-system errors
 * land in error codes, so a failed step does not stop the ones after it.
 */
#include "diag/log_folder_startup.h"

#include <chrono>
#include <system_error>

#include "context/app_context.h"

namespace barnlow::diag {
namespace fs = std::filesystem;

namespace {

std::uint64_t last_write_ms(const fs::directory_entry& entry, std::error_code& ec) {
  const auto written = std::chrono::file_clock::to_sys(entry.last_write_time(ec));
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

// Deletes the files (never folders) of `folder` last written before `cutoff_ms`.
void delete_files_written_before(const fs::path& folder, std::uint64_t cutoff_ms) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code entry_ec;
    const std::uint64_t written = last_write_ms(*it, entry_ec);
    // A file whose time cannot be read is kept.
    if (entry_ec || written >= cutoff_ms) continue;
    // symlink_status looks at the link itself, so a link to a folder counts as a file and only the
    // link is removed.
    if (it->symlink_status(entry_ec).type() == fs::file_type::directory || entry_ec) continue;
    fs::remove(it->path(), entry_ec);
  }
}

}  // namespace

std::string start_banner() { return std::string("=== barnlow ") + kVersion + " started"; }

void start_log_folder(DiagnosticLog& log, const fs::path& data_folder, const Clock& clock) {
  const fs::path logs = data_folder / "logs";
  std::error_code ec;
  fs::create_directories(logs, ec);
  const std::uint64_t now = clock.wall_ms();
  // On day 10 the cutoff is day 3; during the first 7 days the subtraction would wrap, so 0 is
  // used and nothing is older.
  delete_files_written_before(logs, now > kLogKeepMs ? now - kLogKeepMs : 0);
  log.open(logs, clock);
  log.write_line(start_banner());
}

}  // namespace barnlow::diag
