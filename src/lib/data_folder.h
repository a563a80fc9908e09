#pragma once
// The data folder (the application-data folder joined with the identifier) and the
// names of the files it holds. Resolved afresh on every call.
#include <filesystem>
#include <optional>
#include <string>

namespace barnlow {

inline constexpr const char* kRecordFileName = "barnlow-log.jsonl";
inline constexpr const char* kBackupsFolderName = "backups";
inline constexpr const char* kLastVersionFileName = "last-version.txt";

// The failure text when the system has no application-data folder.
inline constexpr const char* kNoDataFolderText = "no application data folder";

// Either a folder's path or the error text that answers the call.
struct FolderOrError {
  std::filesystem::path path;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Where the data folder is, not created; nothing when the system has no application-data folder.
std::optional<std::filesystem::path> data_folder_location();

// The data folder, created with its parents.
FolderOrError data_dir();

}  // namespace barnlow
