/*
 * Decides which daily copies stay and deletes the others. The "log-" names are gathered and sorted
 * before anything is removed, the decision is made on the names alone, and its flags are matched
 * back to the paths by index. It relies on byte order being date order, as zero-padded dates give.
 */
#include "lib/setup/daily_copy_pruning.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include "lib/text/utf8_text.h"

namespace barnlow::setup {
namespace fs = std::filesystem;

namespace {

bool begins_character(std::string_view text, std::size_t at) {
  return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

}  // namespace

// The cut must fall where characters begin, so the view holds no half character:
// "log-2024-05-17.jsonl" gives "2024-05". Digits are not checked, so "log-something" yields
// "somethi".
std::optional<std::string_view> month_of_copy_name(std::string_view name) {
  if (name.size() < 11 || !begins_character(name, 4)) return std::nullopt;
  if (name.size() > 11 && !begins_character(name, 11)) return std::nullopt;
  return name.substr(4, 7);
}

std::vector<bool> daily_copies_kept(const std::vector<std::string>& sorted_names) {
  const std::size_t count = sorted_names.size();
  // With 20 names this is 13, so indexes 13 to 19 stay; with 7 or fewer it is 0 and all stay.
  const std::size_t newest_from = count > kNewestCopiesKept ? count - kNewestCopiesKept : 0;

  // The first name of every month, and the months in order of first appearance.
  std::vector<bool> first_of_month(count, false);
  std::vector<std::string_view> months;
  for (std::size_t i = 0; i < count; ++i) {
    auto month = month_of_copy_name(sorted_names[i]);
    if (!month || std::find(months.begin(), months.end(), *month) != months.end()) continue;
    months.push_back(*month);
    first_of_month[i] = true;
  }
  // Sorted input puts the months in ascending order, so the last 12 entries are the latest.
  const std::set<std::string_view> latest_months(
      months.size() > kMonthsKept ? months.end() - kMonthsKept : months.begin(), months.end());

  std::vector<bool> kept(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= newest_from) {
      kept[i] = true;
    } else if (first_of_month[i]) {
      kept[i] = latest_months.contains(*month_of_copy_name(sorted_names[i]));
    }
  }
  return kept;
}

void prune_daily_copies(const fs::path& backups) {
  std::vector<std::pair<std::string, fs::path>> copies;
  std::error_code ec;
  fs::directory_iterator it(backups, ec);
  if (ec) return;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = file_name_of(it->path());
    if (name.starts_with("log-")) copies.emplace_back(std::move(name), it->path());
  }
  std::sort(copies.begin(), copies.end());

  std::vector<std::string> names;
  names.reserve(copies.size());
  for (const auto& copy : copies) names.push_back(copy.first);
  const std::vector<bool> kept = daily_copies_kept(names);

  for (std::size_t i = 0; i < copies.size(); ++i) {
    if (kept[i]) continue;
    std::error_code entry_ec;
    // Looks at a link itself, not its target. Real directories are skipped because remove would
    // delete an empty one.
    if (fs::symlink_status(copies[i].second, entry_ec).type() == fs::file_type::directory) continue;
    fs::remove(copies[i].second, entry_ec);
  }
}

}  // namespace barnlow::setup
