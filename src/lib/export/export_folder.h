#pragma once
// Where an export lands: "<base>/Barnlow Exports/<name>", or "<name> (<n>)" for the
// first n from 2 to 999 whose folder can still be created.
#include <filesystem>
#include <string>

#include "lib/data_folder.h"

namespace barnlow {

inline constexpr const char* kExportsFolder = "Barnlow Exports";
inline constexpr int kLastExportSuffix = 999;
inline constexpr const char* kNoFreeExportFolderText = "every export folder name is taken";

// The user's Documents folder, else the data folder (with its failure text).
FolderOrError export_base();

// Creates a new export folder under `exports` named by the cleaned `name`. Each candidate
// is claimed by creating it, so two exports never share a folder.
FolderOrError claim_export_folder(const std::filesystem::path& exports, const std::string& name);

}  // namespace barnlow
