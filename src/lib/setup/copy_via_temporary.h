#pragma once
// Copies a file so that the target is either its old self or a whole new copy:
// the bytes go to a temporary name beside it, reach the disk, then take the target's name.
#include <filesystem>

#include "lib/platform/result.h"

namespace barnlow::setup {

platform::Result copy_via_temporary(const std::filesystem::path& from,
                                   const std::filesystem::path& to);

}  // namespace barnlow::setup
