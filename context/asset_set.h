#pragma once
// The embedded pages: brotli-compressed bytes by path, with the script hashes
// that the content security policy adds for each page.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barnlow {

struct AssetSet {
  std::map<std::string, std::string, std::less<>> compressed;  // path -> brotli bytes
  std::vector<std::string> global_hashes;                      // "'sha256-…'", one per script file
  std::map<std::string, std::vector<std::string>, std::less<>> page_hashes;  // inline scripts per page

  // The decompressed bytes of the asset at `path`, or nothing.
  std::optional<std::string> get(std::string_view path) const;
  std::vector<std::string> list() const;
  // The page's own hashes followed by the global list.
  std::vector<std::string> hashes_for(std::string_view page) const;
  // The key served for a requested path: the path itself, else the path with
  // ".html", else with "/index.html", else "/index.html"; nothing when none exists.
  // A manual page never falls back to the start page: under "/manual" nothing else is served.
  std::optional<std::string> resolve(std::string_view path) const;
};

// The folder of the help manual's pages.
inline constexpr std::string_view kManualFolder = "/manual";

// True for the manual's folder and every path under it.
bool is_manual_path(std::string_view path);

// The Content-Type sent with an asset, by its name's ending.
std::string content_type_for(std::string_view path);

// Brotli helpers shared by the asset table and its tests.
std::optional<std::string> brotli_decompress(std::string_view compressed);
std::string brotli_compress(std::string_view plain, int quality = 11);

}  // namespace barnlow
