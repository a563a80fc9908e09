#pragma once
// The copies of the record file kept in `backups`: one per UTC day of a start, and one
// before a version first runs after another one.
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace barnlow::setup {

// Copies the record file to "log-YYYY-MM-DD.jsonl" of the UTC day of `wall_ms`, unless that
// day's copy exists. A failure is absorbed.
void make_daily_copy(const std::filesystem::path& record_file,
                     const std::filesystem::path& backups, std::uint64_t wall_ms);

// Compares `version` with last-version.txt of the data folder. When they differ, copies the
// record file to "before-v<version>.jsonl" (only when the file held another version) and
// writes the version into last-version.txt. Failures are absorbed.
void check_version_change(const std::filesystem::path& record_file,
                          const std::filesystem::path& data_folder,
                          const std::filesystem::path& backups, std::string_view version);

}  // namespace barnlow::setup
