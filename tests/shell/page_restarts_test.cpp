/*
 * Drives PageRestarts with a hand-moved millisecond clock to pin when a dead page is reloaded and
 * when the third death within a minute gives up. The last test fixes the log wording and the
 * address loaded for each answer.
 */
#include "shell/page_restarts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace barnlow {
namespace {

using Answer = PageRestarts::Answer;

struct Given {
  std::uint64_t now = 1'000'000;
  // The lambda holds this object's address, so a Given must stay where it was built; a copy would
  // still read the old clock.
  PageRestarts restarts{[this] { return now; }};
};

TEST(PageRestarts, TwoDeathsInAMinuteReloadTheThirdGivesUp) {
  Given g;
  EXPECT_EQ(g.restarts.died(), Answer::reload);
  g.now += 20'000;
  EXPECT_EQ(g.restarts.died(), Answer::reload);
  // The third death comes 20,000 + 39,999 = 59,999 ms after the first, just inside the window.
  g.now += 39'999;
  EXPECT_EQ(g.restarts.died(), Answer::give_up);
  EXPECT_EQ(g.restarts.recent(), 3u);
}

TEST(PageRestarts, DeathsMoreThanAMinuteApartKeepReloading) {
  Given g;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(g.restarts.died(), Answer::reload) << i;
    g.now += 30'000;  // two within any minute, never three
  }
  // The clock has moved 30,000 ms past the last death, yet 2 is expected: recent() counts as of
  // that death, not as of now.
  EXPECT_EQ(g.restarts.recent(), 2u);
}

TEST(PageRestarts, AnOldDeathLeavesTheWindowAfterExactlyAMinute) {
  Given g;
  g.restarts.died();
  g.now += 59'000;
  g.restarts.died();
  g.now += 1'000;  // the first is now a minute old
  EXPECT_EQ(g.restarts.died(), Answer::reload);
  EXPECT_EQ(g.restarts.recent(), 2u);
  // With the clock unmoved, deaths at 59,000, 60,000 and 60,000 ms share one window.
  EXPECT_EQ(g.restarts.died(), Answer::give_up);
}

TEST(PageRestarts, LinesAndPages) {
  EXPECT_EQ(page_death_line("crashed", 1, Answer::reload),
            "The page's web process crashed (1 time in the last minute); loading the page again");
  EXPECT_EQ(page_death_line("ran out of memory", 3, Answer::give_up),
            "The page's web process ran out of memory (3 times in the last minute); showing the failure page "
            "instead of loading it again");
  EXPECT_EQ(page_after_death("barnlow://app/index.html", Answer::reload), "barnlow://app/index.html?restarted=1");
  EXPECT_EQ(page_after_death("barnlow://app/index.html", Answer::give_up),
            "barnlow://app/index.html?restarted=stopped");
}

}  // namespace
}  // namespace barnlow
