#include <string>

#include "lib/commands/commands.h"
#include "lib/commands/os_error.h"
#include "lib/data_folder.h"
#include "lib/photos/base64.h"
#include "lib/photos/photo_store.h"
#include "lib/platform/file_io.h"
#include "lib/platform/platform.h"

namespace barnlow::commands {
namespace fs = std::filesystem;

namespace {

constexpr size_t kSmallestPhoto = 100;

// The picture goes to a side file first and replaces the old one only once it is
// whole on the disk, so a failed write leaves the earlier picture as it was.
std::error_code replace_file(const fs::path& target, std::string_view bytes) {
  fs::path part = target;
  part.replace_filename("." + target.filename().string() + "." + std::to_string(platform::process_id()) + ".part");
  auto ec = platform::write_whole_file(part, bytes, /*flush=*/true);
  if (!ec) fs::rename(part, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(part, ignored);
  }
  return ec;
}

}  // namespace

Reply save_photo(const AppHandle&, const DecodedArgs& args) {
  auto bytes = decode_base64(args.text("data"));
  if (!bytes) return Reply::failure("bad photo data");
  if (bytes->size() < kSmallestPhoto) return Reply::failure("empty photo");
  auto path = photo_path(args.text("id"));
  if (!path.ok()) return Reply::failure(path.error);
  if (auto ec = replace_file(path.path, *bytes)) return Reply::failure(os_error_text(ec));
  return Reply::success();
}

Reply read_photo(const AppHandle&, const DecodedArgs& args) {
  auto path = photo_path(args.text("id"));
  if (!path.ok()) return Reply::failure(path.error);
  std::string bytes;
  if (auto ec = platform::read_whole_file(path.path, bytes)) return Reply::failure(os_error_text(ec));
  return Reply::success(encode_base64(bytes));
}

Reply list_photos(const AppHandle&, const DecodedArgs&) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  return Reply::success(list_photo_stems(folder.path / kPhotosFolder));
}

Reply delete_photo(const AppHandle&, const DecodedArgs& args) {
  const std::string& id = args.text("id");
  if (id.size() >= 2 && id.ends_with("-t") && args.flag("preview") != true) {
    return Reply::failure("previews are kept");
  }
  auto path = photo_path(id);
  if (!path.ok()) return Reply::failure(path.error);
  std::error_code ec;
  if (!fs::exists(fs::status(path.path, ec))) return Reply::success();
  fs::remove(path.path, ec);
  if (ec) return Reply::failure(os_error_text(ec));
  return Reply::success();
}

}  // namespace barnlow::commands
