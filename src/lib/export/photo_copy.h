#pragma once
#include <filesystem>

namespace barnlow {

// Copies every entry of the data folder's photos folder into "<export>/photos",
// replacing same-named files; entries that fail are skipped. Answers how many were copied.
int copy_photos(const std::filesystem::path& export_folder);

}  // namespace barnlow
