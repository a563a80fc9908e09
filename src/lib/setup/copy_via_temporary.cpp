#include "lib/setup/copy_via_temporary.h"

#include <string>

#include "lib/platform/file_io.h"

namespace barnlow::setup {
namespace fs = std::filesystem;

platform::Result copy_via_temporary(const fs::path& from, const fs::path& to) {
  // The temporary's hidden name is one that no pruning rule looks at.
  return platform::replace_via_temporary(
      to, [&](const fs::path& temporary) { return platform::copy_regular_file(from, temporary); });
}

}  // namespace barnlow::setup
