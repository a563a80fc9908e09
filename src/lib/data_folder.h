#pragma once
// The data folder: where the host keeps the record file, device id, photos,
// backups and logs. Resolved and created afresh on every call.
#include <filesystem>
#include <string>
#include <variant>

namespace barnlow {

// The failure text when the system has no application-data folder.
inline constexpr const char* kNoDataFolderText = "no application data folder";

// Either a folder's path or the error text that answers the call.
struct FolderOrError {
  std::filesystem::path path;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// The application-data base joined with the identifier, created with its parents.
FolderOrError data_dir();

}  // namespace barnlow
