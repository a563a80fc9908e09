#include "lib/data_folder.h"

#include "context/app_context.h"
#include "lib/commands/os_error.h"
#include "lib/platform/platform.h"

namespace barnlow {

FolderOrError data_dir() {
  auto base = platform::app_data_base();
  if (!base) return {{}, kNoDataFolderText};
  std::filesystem::path folder = *base / kIdentifier;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {{}, os_error_text(ec)};
  return {std::move(folder), {}};
}

}  // namespace barnlow
