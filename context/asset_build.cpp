/*
 * Reads a folder of built pages into an AssetSet in one pass over its sorted files. Hashes are
 * taken from the plain bytes before these are compressed, because a browser checks the script text
 * it runs and not its stored form. Script files add to one global list, while pages pass through
 * inline_scripts and keep a list under their own key. An unreadable file ends the whole collection
 * with an exception.
 */
#include "context/asset_build.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "lib/platform/file_io.h"
#include "lib/platform/system_text.h"

namespace barnlow {
namespace {

// Works byte by byte and keeps the length, so an offset found in the lowered copy is valid in the
// original. The unsigned char parameter matters because tolower is undefined for negative values.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string read_file(const std::filesystem::path& file) {
  std::string bytes;
  if (auto read = platform::read_whole_file(file, bytes); !read.ok()) {
    throw std::runtime_error("cannot read " + file.string() + ": " + read.message());
  }
  return bytes;
}

// Newlines as the HTML parser reads them: CR LF and a lone CR become LF.
std::string parsed_newlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
    } else {
      out.push_back('\n');
      // Skips the LF of a pair so that it yields one newline: "a\r\nb\rc" becomes "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

}  // namespace

std::string csp_sha256(std::string_view bytes) {
  return "'sha256-" + platform::sha256_base64(bytes) + "'";
}

std::vector<std::string> inline_scripts(std::string_view html) {
  std::vector<std::string> scripts;
  // Tags are searched in the lowered copy, but script text is cut from html, since a change of
  // case would change its hash.
  const std::string text = lower(html);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('<', pos);
    if (open == std::string::npos) break;
    // Comments are skipped whole, so a script tag inside one yields no hash.
    if (text.compare(open, 4, "<!--") == 0) {
      size_t close = text.find("-->", open + 4);
      if (close == std::string::npos) break;
      pos = close + 3;
      continue;
    }
    // The character after the name must end it, so "<scripts>" is not taken for a script.
    const bool is_script = text.compare(open, 7, "<script") == 0 &&
                           (open + 7 < text.size()) &&
                           (std::isspace(static_cast<unsigned char>(text[open + 7])) || text[open + 7] == '>');
    if (!is_script) {
      pos = open + 1;
      continue;
    }
    size_t tag_end = text.find('>', open);
    if (tag_end == std::string::npos) break;
    size_t close = text.find("</script", tag_end + 1);
    if (close == std::string::npos) break;
    // Elements with nothing between their tags, such as those that just load a file, add no entry.
    if (close > tag_end + 1) scripts.push_back(parsed_newlines(html.substr(tag_end + 1, close - tag_end - 1)));
    pos = close + 8;
  }
  return scripts;
}

AssetSet collect_asset_folder(const std::filesystem::path& folder, int quality) {
  namespace fs = std::filesystem;
  AssetSet set;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // For folder "dist", the file "dist/assets/a.js" gets the key "/assets/a.js".
    std::string key = "/" + fs::relative(file, folder).generic_string();
    std::string bytes = read_file(file);
    if (key.rfind("/assets/", 0) == 0 && (ends_with(key, ".js") || ends_with(key, ".mjs"))) {
      set.global_hashes.push_back(csp_sha256(bytes));
    }
    if (ends_with(key, ".html")) {
      std::vector<std::string> hashes;
      for (const auto& script : inline_scripts(bytes)) hashes.push_back(csp_sha256(script));
      set.page_hashes[key] = std::move(hashes);
    }
    set.compressed[key] = brotli_compress(bytes, quality);
  }
  std::sort(set.global_hashes.begin(), set.global_hashes.end());
  return set;
}

}  // namespace barnlow
