#pragma once
// Pruning of the daily copies in `backups`: the 7 newest "log-" names always stay; besides
// them only the first copy of each of the 12 latest months that have one. Nothing whose name
// does not begin "log-" is ever touched.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barnlow::setup {

inline constexpr std::size_t kNewestCopiesKept = 7;
inline constexpr std::size_t kMonthsKept = 12;

// "YYYY-MM" of a daily copy's name (bytes 4 to 10); nothing when the name has no month.
std::optional<std::string_view> month_of_copy_name(std::string_view name);

// For names sorted in byte order, whether each one stays.
std::vector<bool> daily_copies_kept(const std::vector<std::string>& sorted_names);

// Deletes the daily copies that do not stay; every failure is absorbed.
void prune_daily_copies(const std::filesystem::path& backups);

}  // namespace barnlow::setup
