#include "lib/data_folder.h"

#include "lib/commands/os_error.h"
#include "lib/setup/data_folder.h"

namespace barnlow {

FolderOrError data_dir() {
  auto location = setup::data_folder_location();
  if (!location) return {{}, kNoDataFolderText};
  std::filesystem::path folder = std::move(*location);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {{}, os_error_text(ec)};
  return {std::move(folder), {}};
}

}  // namespace barnlow
