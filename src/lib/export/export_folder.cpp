#include "lib/export/export_folder.h"

#include "lib/text/os_error.h"
#include "lib/platform/platform.h"

namespace barnlow {
namespace fs = std::filesystem;

FolderOrError export_base() {
  if (auto documents = platform::documents_folder()) return {*documents, {}};
  return data_dir();
}

FolderOrError claim_export_folder(const fs::path& exports, const std::string& name) {
  std::error_code ec;
  // An empty name stands for the exports folder itself, which is then claimed like any candidate.
  fs::create_directories(name.empty() ? exports.parent_path() : exports, ec);
  if (ec) return {{}, os_error_text(ec)};
  for (int n = 1; n <= kLastExportSuffix; ++n) {
    fs::path candidate = n == 1 ? (name.empty() ? exports : exports / name)
                                : exports / (name + " (" + std::to_string(n) + ")");
    if (n == 2 && name.empty()) {
      fs::create_directories(exports, ec);
      if (ec) return {{}, os_error_text(ec)};
    }
    if (fs::create_directory(candidate, ec)) return {std::move(candidate), {}};
    // Not created: taken by a folder (no error) or by another kind of entry (exists).
    if (ec && ec != std::errc::file_exists) return {{}, os_error_text(ec)};
  }
  return {{}, kNoFreeExportFolderText};
}

}  // namespace barnlow
