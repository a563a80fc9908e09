#pragma once
// The data folder as the commands see it: resolved and created afresh on every
// call, with the text that answers a command when it can't be had.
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
