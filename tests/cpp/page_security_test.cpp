/*
 * Checks the path from a built web folder to the pages served from it. Files are gathered into a
 * compressed table, script hashes are taken along the way, requests are resolved to table keys,
 * and a page's hashes end up in the policy header. The hash test compares against the openssl
 * command line tool, so it needs a shell with openssl and base64 at hand. Most of the other tests
 * use small hand-made inputs and expect exact strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "context/asset_build.h"
#include "context/content_security_policy.h"
#include "openssl_digest.h"

using namespace barnlow;
namespace fs = std::filesystem;

TEST(SecurityPolicy, HeaderAddsHashesToScriptSrcOnly) {
  const std::string h1 = "'sha256-AAAA'", h2 = "'sha256-BBBB'";
  // The hashes follow 'self' in script-src and nowhere else. Directives come out in alphabetical
  // order, joined by a semicolon and a space, with none at the end.
  EXPECT_EQ(compose_policy_header(default_security_policy(), {h1, h2}),
            "base-uri 'self'; "
            "connect-src 'self' https://barnlow.com https://www.barnlow.com; "
            "default-src 'self'; font-src 'self' data:; form-action 'self'; "
            "frame-src 'self' https://barnlow.com https://www.barnlow.com; "
            "img-src 'self' blob: data:; media-src 'self' blob: data: mediastream:; object-src 'none'; "
            "script-src 'self' 'sha256-AAAA' 'sha256-BBBB'; style-src 'self' 'unsafe-inline'");
  SecurityPolicy policy = default_security_policy();
  EXPECT_EQ(policy.directives.size(), 11u);
  EXPECT_EQ(policy.exempt, std::vector<std::string>{"style-src"});
  // An exempt script-src would get nothing.
  policy.exempt.push_back("script-src");
  // The semicolon straight after 'self' is the proof: with a hash added, a space and the hash
  // would stand there instead.
  EXPECT_NE(compose_policy_header(policy, {h1}).find("script-src 'self'; "), std::string::npos);
}

TEST(SecurityPolicy, PagesReachTheSyncRelayTheyWereBuiltFor) {
  // An origin is scheme, host and explicit port; the path goes. A port that isn't written, as in
  // the next case, isn't added.
  EXPECT_EQ(origin_of("https://relay.example.org:8443/api/barnlow-sync.php"), "https://relay.example.org:8443");
  EXPECT_EQ(origin_of("https://barnlow.com/api/barnlow-sync.php"), "https://barnlow.com");
  const std::string connect = default_security_policy().directives.at("connect-src");
  // Spaces around both sides make this a whole-entry match, so an origin that is merely the
  // beginning of a longer one doesn't count.
  EXPECT_NE((connect + " ").find(" " + origin_of(sync_relay_url()) + " "), std::string::npos) << connect;
}

TEST(AssetLookup, FallsBackToHtmlThenIndexThenStartPage) {
  AssetSet set;
  for (const char* key : {"/index.html", "/manual/index.html", "/manual/kids.html", "/logo.png"}) {
    // The content of an asset is its own key, so a later `get` shows which entry was really read.
    set.compressed[key] = brotli_compress(key);
  }
  const std::pair<const char*, const char*> cases[] = {
      {"/logo.png", "/logo.png"},          {"/manual/kids", "/manual/kids.html"},
      {"/manual", "/manual/index.html"},   {"/manual/", "/manual/index.html"},
      {"/", "/index.html"},                {"/no/such/thing.js", "/index.html"},
  };
  // The cases walk through the fallbacks: the exact key, the path with `.html`, the path with
  // `/index.html`, then the start page. `/manual` has no `/manual.html` here, so it lands on its
  // index.
  for (auto [path, served] : cases) EXPECT_EQ(set.resolve(path), std::optional<std::string>(served)) << path;
  EXPECT_EQ(set.get("/manual/kids.html"), std::optional<std::string>("/manual/kids.html"));
  // The start page is itself looked up in the table, so an empty set resolves to nothing.
  EXPECT_FALSE(AssetSet{}.resolve("/index.html"));
  // A manual page that isn't there is never the start page.
  for (const char* missing : {"/manual/horses.html", "/manual/img/none.png", "/manual/kids/"}) {
    // The trailing slash matters: `/manual/kids/` asks for an index in a folder and doesn't fall
    // back to `kids.html`.
    EXPECT_EQ(set.resolve(missing), std::nullopt) << missing;
  }
  set.compressed.erase("/manual/index.html");
  set.compressed.erase("/manual/kids.html");
  for (const char* missing : {"/manual", "/manual/", "/manual/index.html"}) {
    EXPECT_EQ(set.resolve(missing), std::nullopt) << missing;
  }
  // The manual rule goes by whole path segments: `/manualish` merely shares the letters, so it
  // still gets the start page.
  EXPECT_EQ(set.resolve("/manualish"), "/index.html");

  set.page_hashes["/manual/kids.html"] = {"'sha256-page'"};
  set.global_hashes = {"'sha256-a'", "'sha256-b'"};
  // The page's own hashes come first and the shared ones after; a page without an entry, as below,
  // gets just the shared ones.
  EXPECT_EQ(set.hashes_for("/manual/kids.html"),
            (std::vector<std::string>{"'sha256-page'", "'sha256-a'", "'sha256-b'"}));
  EXPECT_EQ(set.hashes_for("/index.html"), set.global_hashes);
}

TEST(AssetLookup, ContentTypes) {
  EXPECT_EQ(content_type_for("/assets/pdf.worker-X.mjs"), "text/javascript; charset=utf-8");
  EXPECT_EQ(content_type_for("/assets/index-X.js"), "text/javascript; charset=utf-8");
  EXPECT_EQ(content_type_for("/manual/kids.html"), "text/html; charset=utf-8");
  EXPECT_EQ(content_type_for("/assets/style-X.css"), "text/css; charset=utf-8");
  EXPECT_EQ(content_type_for("/logo.png"), "image/png");
  EXPECT_EQ(content_type_for("/LICENSES"), "application/octet-stream");
}

TEST(AssetBuild, InlineScriptsInDocumentOrder) {
  const std::string html =
      "<html><head><script type=\"module\" src=\"/assets/a.js\"></script>\n"
      "<!-- <script>commented()</script> -->\n"
      "<SCRIPT>first();</SCRIPT><scripts>no</scripts>\n"
      "<script type=\"module\">\n  second(\"</b>\");\n</script></head></html>";
  // Scripts with a src, commented-out ones and the `<scripts>` tag are passed over, while tag
  // names match in any case. White space stays as written, since a changed byte would change the
  // hash, and `</b>` inside the text doesn't end the script.
  EXPECT_EQ(inline_scripts(html), (std::vector<std::string>{"first();", "\n  second(\"</b>\");\n"}));
  // The browser hashes the script's text as parsed: CR LF and lone CR read as LF.
  EXPECT_EQ(inline_scripts("<script>\r\na();\r\rb();\r\n</script>"),
            std::vector<std::string>{"\na();\n\nb();\n"});
}

TEST(AssetBuild, FolderBecomesCompressedTableWithHashesMatchingOpenssl) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("barnlow-assets-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "assets");
  fs::create_directories(dir / "manual");
  auto write = [&](const std::string& rel, const std::string& text) {
    std::ofstream(dir / rel, std::ios::binary) << text;
  };
  const std::string inline_a = "document.body.dataset.a = '1';";
  const std::string inline_b = "\nwindow.b = 2;\n";
  write("index.html", "<script type=\"module\" src=\"/assets/main.js\"></script>");
  write("manual/index.html", "<p>x</p><script>" + inline_a + "</script><script>" + inline_b + "</script>");
  write("assets/main.js", "export const x = 1;\n");
  write("assets/worker.mjs", std::string("self.onmessage = () => {};\0binary", 40));
  // The explicit length of 10 keeps the two zero bytes; without it the string would stop before
  // the first.
  write("logo.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  // The inline scripts are also saved as files so that openssl can hash their exact text. They
  // therefore appear in the asset list too.
  write("inline-a.txt", inline_a);
  write("inline-b.txt", inline_b);

  AssetSet set = collect_asset_folder(dir);
  EXPECT_EQ(set.list(), (std::vector<std::string>{"/assets/main.js", "/assets/worker.mjs", "/index.html",
                                                  "/inline-a.txt", "/inline-b.txt", "/logo.png",
                                                  "/manual/index.html"}));
  for (const auto& key : set.list()) {
    std::ifstream in(dir / key.substr(1), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(set.get(key), std::optional<std::string>(bytes)) << key;
    EXPECT_NE(set.compressed.at(key), bytes) << key;  // stored compressed
  }
  std::vector<std::string> scripts{openssl_csp_hash((dir / "assets/main.js").string()),
                                   openssl_csp_hash((dir / "assets/worker.mjs").string())};
  // The expected hashes are sorted by their text because the table's order doesn't follow the file
  // names.
  std::sort(scripts.begin(), scripts.end());
  EXPECT_EQ(set.global_hashes, scripts);
  // This page has an entry though its list is empty: its one script has a src and so no inline
  // text to hash.
  EXPECT_EQ(set.page_hashes.at("/index.html"), std::vector<std::string>{});
  EXPECT_EQ(set.page_hashes.at("/manual/index.html"),
            (std::vector<std::string>{openssl_csp_hash((dir / "inline-a.txt").string()),
                                      openssl_csp_hash((dir / "inline-b.txt").string())}));
  // A SHA-256 digest is 32 bytes, or 44 base64 characters; the opening `'sha256-` adds 8 and the
  // closing quote 1, making 53.
  EXPECT_EQ(set.global_hashes[0].size(), 53u);
  fs::remove_all(dir);
}
