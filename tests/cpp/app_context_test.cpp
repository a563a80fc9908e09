/*
 * Checks how the application context is built from fixed texts and an asset set, first by calling
 * the builder directly, then through create_app_context, which runs a builder on a thread of its
 * own. The parser tests cover the rules that decide whether a fixed text converts. The last test
 * follows a text that fails to convert all the way to the end of the process.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include "context/context_thread.h"
#include "support/host_support.h"

using namespace barnlow;

TEST(AppContext, IdentityWindowAndPackage) {
  const std::string version = barnlow::testing::version_in_file();
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(kVersion, version);
  AppContext ctx = build_app_context(AssetSet{});
  ASSERT_EQ(ctx.config.windows.size(), 1u);
  const WindowConfig& w = ctx.config.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.title, "Barnlow Farm Manager");
  EXPECT_EQ(w.width, 1100);
  EXPECT_EQ(w.height, 760);
  EXPECT_EQ(w.min_width, 360);
  EXPECT_EQ(w.min_height, 560);
  EXPECT_EQ(w.background, (Rgba{20, 23, 15, 255}));
  EXPECT_EQ(ctx.package.version.to_string(), version);
  EXPECT_EQ(ctx.config.build.dev_url.port, 1430);
}

// Each object spoils one text and leaves the others at their defaults, so a throw can only come
// from that text. "0.6" lacks its third number, and "[main" never closes its bracket.
TEST(AppContext, EveryFixedTextThatDoesNotConvertIsABuildDefect) {
  ContextTexts bad_version, bad_address, bad_pattern;
  bad_version.version = "0.6";
  bad_address.dev_url = "localhost:1430";
  bad_pattern.window_pattern = "[main";
  for (const ContextTexts& texts : {bad_version, bad_address, bad_pattern}) {
    EXPECT_THROW(build_app_context(AssetSet{}, texts), ContextBuildDefect)
        << texts.version << " " << texts.dev_url << " " << texts.window_pattern;
  }
}

TEST(AppContext, SemverAndUrlParsing) {
  EXPECT_EQ(parse_semver("0.6.56"), (SemVer{0, 6, 56, "", ""}));
  EXPECT_TRUE(parse_semver("1.2.3-rc.1+b5"));
  // Beyond a wrong number of parts, this refuses a leading zero ("01.2.3") and a "-" or "+" with
  // nothing after it.
  for (const char* bad : {"0.6", "0.6.56.1", "01.2.3", "a.b.c", "1.2.3-", "1.2.3+", ""}) {
    EXPECT_FALSE(parse_semver(bad)) << bad;
  }
  EXPECT_FALSE(parse_url("localhost:1430"));
  EXPECT_FALSE(parse_url("http://:80/"));
  // A port has to fit in 16 bits, so 99999 is over the limit of 65535.
  EXPECT_FALSE(parse_url("http://h:99999/"));
  EXPECT_FALSE(GlobPattern::compile("[main"));
}

TEST(ContextThread, RunsOnAnEightMebibyteStack) {
  std::size_t stack = 0;
  std::string name;
  // The builder runs on the new thread, so pthread_self() here describes that thread and not the
  // test's. The captured locals can be read once create_app_context has returned the context.
  AppContext ctx = create_app_context(AssetSet{}, [&](AssetSet assets) {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    // Linux limits a thread name to 15 characters and a terminator. "gen-app-context" uses all 15,
    // so a longer name could not be set.
    char buf[32] = {};
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    name = buf;
    return context_thread_main(std::move(assets));
  });
  EXPECT_GE(stack, kContextStackBytes);
  EXPECT_EQ(name, "gen-app-context");
  EXPECT_EQ(ctx.package.version.to_string(), barnlow::testing::version_in_file());
}

TEST(ContextThread, AssetsMoveIntoTheContext) {
  AssetSet assets;
  assets.compressed["/index.html"] = brotli_compress("<html></html>");
  AppContext ctx = create_app_context(std::move(assets));
  EXPECT_EQ(ctx.assets.get("/index.html"), std::optional<std::string>("<html></html>"));
}

TEST(ContextThreadDeathTest, BuildDefectExits101) {
  // The threadsafe style runs the test program afresh for the child instead of going on from a
  // bare fork, which matters because the code under test starts a thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto broken = [](AssetSet assets) {
    ContextTexts texts;
    texts.version = "0.6";
    return build_app_context(std::move(assets), texts);
  };
  EXPECT_EXIT(create_app_context(AssetSet{}, broken), ::testing::ExitedWithCode(101),
              "generated application context panicked during creation");
}
