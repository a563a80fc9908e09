#pragma once
// The photos folder of the data folder: one "<id>.jpg" file per picture.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/data_folder.h"

namespace barnlow {

inline constexpr const char* kPhotosFolder = "photos";

// Letters A-Z and a-z, digits and "-", at least one.
bool is_photo_id(std::string_view id);

// The photo file's path, creating the photos folder; "bad photo id" or a folder's failure text.
FolderOrError photo_path(std::string_view id);

// The id a photos-folder entry stands for: its name without a final ".jpg", when
// something stands before it; nothing for any other name.
std::optional<std::string> photo_stem(const std::string& file_name);

// The ids of the folder's entries, in the order the system lists them.
std::vector<std::string> list_photo_stems(const std::filesystem::path& photos_folder);

}  // namespace barnlow
