#pragma once
// Turns the folder of built pages into an asset set: every file brotli-
// compressed under its "/"-rooted path, with the script hashes of the policy.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "context/asset_set.h"

namespace barnlow {

// "'sha256-<base64>'" of the bytes.
std::string csp_sha256(std::string_view bytes);

// The text of each inline script element (code between its tags), in document order,
// with its newlines as the browser parses them.
std::vector<std::string> inline_scripts(std::string_view html);

// Reads every file under `folder`. Global hashes: every .js/.mjs under
// /assets/, sorted by hash text; page hashes: each .html page's inline scripts.
// Throws std::runtime_error when a file can't be read.
AssetSet collect_asset_folder(const std::filesystem::path& folder, int quality = 11);

}  // namespace barnlow
