#include "lib/setup/copy_via_temporary.h"

#include <string>

#include "lib/platform/platform.h"

namespace barnlow::setup {
namespace fs = std::filesystem;

std::error_code copy_via_temporary(const fs::path& from, const fs::path& to) {
  // A hidden name that no pruning rule looks at, one per process.
  const fs::path temporary = to.parent_path() / ("." + to.filename().native() + "." +
                                                 std::to_string(platform::process_id()) + ".tmp");
  std::error_code ec;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) ec = platform::flush_file_to_disk(temporary);
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return ec;
}

}  // namespace barnlow::setup
