#pragma once
// Where the setup step finds the data folder and the files it guards.
#include <filesystem>
#include <optional>

namespace barnlow::setup {

inline constexpr const char* kRecordFileName = "barnlow-log.jsonl";
inline constexpr const char* kBackupsFolderName = "backups";
inline constexpr const char* kLastVersionFileName = "last-version.txt";

// The application-data folder joined with the identifier, not created; nothing when unknown.
std::optional<std::filesystem::path> data_folder_location();

// True when the path's attributes can be read.
bool path_exists(const std::filesystem::path& path);

}  // namespace barnlow::setup
