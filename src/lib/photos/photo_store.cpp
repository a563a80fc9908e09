/*
 * Maps photo ids to files and file names back to ids. photo_path goes from id to path and makes
 * sure the folder exists; list_photo_stems goes the other way, passing each entry's name through
 * photo_stem.
 */
#include "lib/photos/photo_store.h"

#include "lib/text/os_error.h"
#include "lib/text/utf8_text.h"

namespace barnlow {
namespace fs = std::filesystem;

bool is_photo_id(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // Dots and slashes are refused, so an id can't lead out of the photos folder.
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

FolderOrError photo_path(std::string_view id) {
  if (!is_photo_id(id)) return {{}, "bad photo id"};
  auto folder = data_dir();
  if (!folder.ok()) return folder;
  const fs::path photos = folder.path / kPhotosFolder;
  std::error_code ec;
  fs::create_directories(photos, ec);
  if (ec) return {{}, os_error_text(ec)};
  return {photos / (std::string(id) + ".jpg"), {}};
}

std::optional<std::string> photo_stem(const std::string& file_name) {
  const auto dot = file_name.rfind('.');
  // A dot in first place leaves no id: ".jpg" gives nothing, while "a.b.jpg" gives "a.b".
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  if (std::string_view(file_name).substr(dot + 1) != "jpg") return std::nullopt;
  return lossy_utf8(std::string_view(file_name).substr(0, dot));
}

std::vector<std::string> list_photo_stems(const fs::path& photos_folder) {
  std::vector<std::string> ids;
  std::error_code ec;
  fs::directory_iterator it(photos_folder, ec);
  // A missing or unreadable folder lists as empty, not as an error.
  if (ec) return ids;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    if (auto id = photo_stem(it->path().filename().string())) ids.push_back(std::move(*id));
  }
  return ids;
}

}  // namespace barnlow
