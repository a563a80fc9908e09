/*
 * Compares the embedded asset set with the built files on disk, taken from BARNLOW_DIST or else
 * from dist under the working directory. One test matches paths and bytes; the other recomputes
 * script hashes from disk. Both need the same build that was embedded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "../cpp/openssl_digest.h"
#include "context/asset_build.h"
#include "shell/embedded_assets.h"

using namespace barnlow;
namespace fs = std::filesystem;

namespace {

fs::path dist() {
  const char* dir = std::getenv("BARNLOW_DIST");
  return dir != nullptr ? fs::path(dir) : fs::path("dist");
}

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(EmbeddedAssets, EveryBuiltFileByteForByte) {
  const AssetSet set = embedded_asset_set();
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dist())) {
    if (!entry.is_regular_file()) continue;
    const std::string key = "/" + fs::relative(entry.path(), dist()).generic_string();
    files.insert(key);
    EXPECT_EQ(set.get(key), std::optional<std::string>(read(entry.path()))) << key;
  }
  const auto listed = set.list();
  // Comparing whole key sets also catches an embedded path with no file on disk, which the loop
  // above can't see.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), files);
  EXPECT_TRUE(files.count("/index.html"));
}

TEST(EmbeddedAssets, ScriptHashesMatchOpenssl) {
  const AssetSet set = embedded_asset_set();
  std::vector<std::string> expected;
  for (const auto& entry : fs::recursive_directory_iterator(dist() / "assets")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".js") || name.ends_with(".mjs")) expected.push_back(openssl_csp_hash(entry.path().string()));
  }
  // Directory order is unspecified, so both sides can match only if global_hashes is kept sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(set.global_hashes, expected);
  for (const auto& [page, hashes] : set.page_hashes) {
    std::vector<std::string> inline_hashes;
    // The leading slash must go, since joining an absolute path would replace dist().
    for (const auto& script : inline_scripts(read(dist() / page.substr(1)))) inline_hashes.push_back(csp_sha256(script));
    EXPECT_EQ(hashes, inline_hashes) << page;
  }
  // at() throws for an absent page, so index.html needs an entry even with no inline scripts.
  EXPECT_EQ(set.page_hashes.at("/index.html"), std::vector<std::string>{});
}
