/*
 * Makes the copies of the record file, by day and by version change, and leaves a copy's result
 * unread so that a failed one does not stop the start.
 */
#include "lib/setup/record_copies.h"

#include <string>

#include "diag/utc_time.h"
#include "lib/text/utf8_text.h"
#include "lib/setup/copy_via_temporary.h"
#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/text/unicode_text.h"

namespace barnlow::setup {
namespace fs = std::filesystem;

void make_daily_copy(const fs::path& record_file, const fs::path& backups, std::uint64_t wall_ms) {
  const fs::path copy = backups / ("log-" + diag::utc_date_text(wall_ms) + ".jsonl");
  if (platform::path_exists(copy)) return;
  copy_via_temporary(record_file, copy);
}

void check_version_change(const fs::path& record_file, const fs::path& data_folder,
                          const fs::path& backups, std::string_view version) {
  const fs::path last_version_file = data_folder / kLastVersionFileName;
  const std::string stored = read_utf8_file_or_empty(last_version_file);
  const std::string last_version(barnlow::trim_white_space(stored));
  // Trimming lets a stored version that ends in a line feed still match.
  if (last_version == version) return;
  // Empty means no version is known, as on a first start or with an unreadable file: nothing is
  // copied, but the version is still written below.
  if (!last_version.empty()) {
    copy_via_temporary(record_file, backups / ("before-v" + std::string(version) + ".jsonl"));
  }
  platform::write_whole_file(last_version_file, version);
}

}  // namespace barnlow::setup
