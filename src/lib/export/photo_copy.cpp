/*
 * Copies the stored pictures into an export folder, one directory entry at a time, and counts the
 * successes.
 */
#include "lib/export/photo_copy.h"

#include "lib/data_folder.h"
#include "lib/photos/photo_store.h"
#include "lib/platform/file_io.h"

namespace barnlow {
namespace fs = std::filesystem;

int copy_photos(const fs::path& export_folder) {
  auto folder = data_dir();
  if (!folder.ok()) return 0;
  std::error_code ec;
  fs::directory_iterator it(folder.path / kPhotosFolder, ec);
  // Tested before the target is made, so a data folder without photos adds no empty folder to the
  // export.
  if (ec) return 0;
  const fs::path target = export_folder / kPhotosFolder;
  fs::create_directories(target, ec);
  if (ec) return 0;
  int copied = 0;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (platform::copy_regular_file(it->path(), target / it->path().filename()).ok()) ++copied;
  }
  return copied;
}

}  // namespace barnlow
