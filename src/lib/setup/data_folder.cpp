/*
 * Joins the platform's application-data base with the program's identifier, and tests paths
 * without throwing.
 */
#include "lib/setup/data_folder.h"

#include <system_error>

#include "context/app_context.h"
#include "lib/platform/platform.h"

namespace barnlow::setup {
namespace fs = std::filesystem;

std::optional<fs::path> data_folder_location() {
  auto base = platform::app_data_base();
  if (!base) return std::nullopt;
  return *base / kIdentifier;
}

bool path_exists(const fs::path& path) {
  std::error_code ec;
  // Links are followed, so a link whose target is gone counts as absent.
  return fs::exists(fs::status(path, ec));
}

}  // namespace barnlow::setup
