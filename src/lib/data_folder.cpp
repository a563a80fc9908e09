/*
 * Works out the data folder's path and creates the folder on request. data_dir builds on
 * data_folder_location and turns a missing base or a failed creation into error text.
 */
#include "lib/data_folder.h"

#include "context/app_context.h"
#include "lib/platform/platform.h"
#include "lib/text/os_error.h"

namespace barnlow {

std::optional<std::filesystem::path> data_folder_location() {
  auto base = platform::app_data_base();
  if (!base) return std::nullopt;
  return *base / kIdentifier;
}

FolderOrError data_dir() {
  auto location = data_folder_location();
  if (!location) return {{}, kNoDataFolderText};
  std::filesystem::path folder = std::move(*location);
  std::error_code ec;
  // A folder that already exists is no error, so repeated calls succeed.
  std::filesystem::create_directories(folder, ec);
  if (ec) return {{}, os_error_text(ec)};
  return {std::move(folder), {}};
}

}  // namespace barnlow
