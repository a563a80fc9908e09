/*
 * Runs the save, read, list and delete commands for pictures kept as files. Callers pass base64
 * text, which is decoded for storage and encoded again on reading. Save, read and delete turn the
 * id into a path through photo_path, which refuses a bad id before touching the disk; listing
 * reads the folder directly.
 */
#include <string>

#include "lib/commands/commands.h"
#include "lib/text/os_error.h"
#include "lib/data_folder.h"
#include "lib/photos/base64.h"
#include "lib/photos/photo_store.h"
#include "lib/platform/file_io.h"
#include "lib/platform/platform.h"

namespace barnlow::commands {
namespace fs = std::filesystem;

namespace {

// Measured on the decoded bytes, not the base64 text: 99 bytes are refused, 100 pass.
constexpr size_t kSmallestPhoto = 100;

}  // namespace

Reply save_photo(const AppHandle&, const DecodedArgs& args) {
  // Decoded and measured before photo_path runs, so refused data creates no folder.
  auto bytes = decode_base64(args.text("data"));
  if (!bytes) return Reply::failure("bad photo data");
  if (bytes->size() < kSmallestPhoto) return Reply::failure("empty photo");
  auto path = photo_path(args.text("id"));
  if (!path.ok()) return Reply::failure(path.error);
  // A failed write leaves the earlier picture as it was.
  fs::path written = path.path;
  auto saved = platform::replace_via_temporary(path.path, [&](const fs::path& temporary) {
    // Remembers the file being written, so that a failure is reported with the temporary's path.
    written = temporary;
    return platform::write_whole_file(temporary, *bytes);
  });
  if (!saved.ok()) return Reply::failure(file_error_text(saved, written));
  return Reply::success();
}

Reply read_photo(const AppHandle&, const DecodedArgs& args) {
  auto path = photo_path(args.text("id"));
  if (!path.ok()) return Reply::failure(path.error);
  std::string bytes;
  if (auto read = platform::read_whole_file(path.path, bytes); !read.ok()) {
    return Reply::failure(file_error_text(read, path.path));
  }
  return Reply::success(encode_base64(bytes));
}

Reply list_photos(const AppHandle&, const DecodedArgs&) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  return Reply::success(list_photo_stems(folder.path / kPhotosFolder));
}

Reply delete_photo(const AppHandle&, const DecodedArgs& args) {
  const std::string& id = args.text("id");
  // An id ending in "-t" needs the preview flag to be true: "abc-t" without it is refused, while
  // "abc" goes straight on.
  if (id.size() >= 2 && id.ends_with("-t") && args.flag("preview") != true) {
    return Reply::failure("previews are kept");
  }
  auto path = photo_path(id);
  if (!path.ok()) return Reply::failure(path.error);
  std::error_code ec;
  // A picture that is already gone counts as deleted, so repeating the call succeeds.
  if (!fs::exists(fs::status(path.path, ec))) return Reply::success();
  if (auto removed = platform::remove_file(path.path); !removed.ok()) return Reply::failure(os_error_text(removed));
  return Reply::success();
}

}  // namespace barnlow::commands
