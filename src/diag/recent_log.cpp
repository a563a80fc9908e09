/*
 * Collects the end of the log as one text: it lists the folder's .txt files, sorts them by name,
 * reads backwards from the last name until the byte limit is reached and joins the blocks in
 * forward order. Names from log_file_name hold year, month and day in that order, so sorting them
 * by name also sorts them by date.
 */
#include "diag/recent_log.h"

#include <algorithm>
#include <vector>

#include "lib/text/utf8_text.h"

namespace barnlow::diag {
namespace fs = std::filesystem;

namespace {

struct NamedFile {
  std::string name;
  fs::path path;
};

std::vector<NamedFile> list_text_files(const fs::path& folder, bool& listed) {
  std::vector<NamedFile> files;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // Taken before the loop: a later error while stepping only ends the list early, and the files
  // found so far are still used.
  listed = !ec;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = file_name_of(it->path());
    if (has_txt_extension(name)) files.push_back({std::move(name), it->path()});
  }
  return files;
}

}  // namespace

bool has_txt_extension(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  // ".txt" fails because its dot is at 0, and "a.TXT" fails because case counts.
  return dot != std::string_view::npos && dot != 0 && file_name.substr(dot + 1) == "txt";
}

std::string recent_log_text(const fs::path& folder) {
  bool listed = false;
  std::vector<NamedFile> files = list_text_files(folder, listed);
  if (!listed) return {};
  std::sort(files.begin(), files.end(),
            [](const NamedFile& a, const NamedFile& b) { return a.name < b.name; });

  // Blocks are gathered newest first and joined oldest first.
  std::vector<std::string> blocks;
  std::size_t gathered = 0;
  // The limit is tested before each read: blocks of 50,000 and 20,000 bytes make 70,000, so a
  // third file is not read and the surplus is left to utf8_tail.
  for (auto it = files.rbegin(); it != files.rend() && gathered < kRecentLogBytes; ++it) {
    std::string block = "--- " + it->name + "\n" + read_utf8_file_or_empty(it->path);
    gathered += block.size();
    blocks.push_back(std::move(block));
  }
  std::string text;
  text.reserve(gathered);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) text += *it;
  return utf8_tail(text, kRecentLogBytes);
}

}  // namespace barnlow::diag
