/*
 * Checks the stall detector at two levels. The monitor tests feed WatchdogMonitor invented times,
 * so exact texts and thresholds can be compared without waiting. The watchdog tests run
 * run_window_watchdog on a real thread with a real monotonic clock, then read its log files back.
 * In those, the inner scope matters: leaving it stops and joins the thread before the log is read
 * or the GLib objects are freed.
 */
#include <gtest/gtest.h>

#include <glib.h>

#include <chrono>
#include <regex>
#include <thread>
#include <vector>

#include "diag/window_watchdog.h"
#include "diag/watchdog_monitor.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::diag;
using namespace barnlow::testing;

namespace {

// Runs `action` once when `source` fires in `context`.
void attach_once(GMainContext* context, GSource* source, std::function<void()> action) {
  // GLib carries a plain pointer, so the action moves to the heap. The destroy callback deletes it
  // after the single run, or when the context goes away with the source still pending.
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(action)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, context);
  g_source_unref(source);
}

// Posts tasks to a GLib main context, the way the desktop shell does.
PostToWindow glib_poster(GMainContext* context) {
  return [context](std::function<void()> task) {
    GSource* source = g_idle_source_new();
    // Idle sources normally rank below timeouts; this puts posted tasks on the same level.
    g_source_set_priority(source, G_PRIORITY_DEFAULT);
    attach_once(context, source, std::move(task));
  };
}

void add_timeout(GMainContext* context, unsigned ms, std::function<void()> action) {
  // The delay counts from this call, not from the moment the loop starts.
  attach_once(context, g_timeout_source_new(ms), std::move(action));
}

std::string all_logs(const fs::path& folder) {
  std::string text;
  for (const auto& name : names_in(folder)) text += read_file(folder / name);
  return text;
}

std::vector<double> values_of(const std::string& text, const std::string& pattern) {
  std::vector<double> values;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    // Takes the first capture group, so the pattern needs one that holds a number.
    values.push_back(std::stod((*it)[1]));
  }
  return values;
}

}  // namespace

// 2650 ms is 26.5 tenths and goes to the even 26, while 2750 ms is 27.5 and goes to 28. 2649 and
// 2751 are not ties and round to the nearest tenth.
TEST(WatchdogMonitor, SecondsWithOneDecimalRoundHalfToEven) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0.0"},      {2500, "2.5"},   {2649, "2.6"},  {2650, "2.6"},
      {2750, "2.8"},   {2751, "2.8"},   {3000, "3.0"},  {70449, "70.4"},
      {70450, "70.4"}, {70550, "70.6"}, {9999, "10.0"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(seconds_one_decimal(ms), text) << ms;
}

TEST(WatchdogMonitor, LongStallReportsStuckStillStuckAndRecovery) {
  // Ticks every 500 ms; the window runs its heartbeat tasks except while blocked from
  // 10 s to 80 s, and runs all the queued ones the moment it is free again.
  const std::uint64_t blocked_from = 10'000, blocked_until = 80'000;
  WatchdogMonitor monitor;
  std::uint64_t heartbeat = 0;
  std::vector<std::pair<std::uint64_t, std::string>> lines;
  for (std::uint64_t now = 500; now <= 90'000; now += 500) {
    const bool blocked = now >= blocked_from && now < blocked_until;
    // Models the queued tasks running just before the check at 80,000. The last beat before the
    // block was at 9,500, hence 2.5 s at 12,000 and 70.5 s at recovery.
    if (!blocked && heartbeat < blocked_until && now >= blocked_until) heartbeat = blocked_until;
    if (auto line = monitor.check(now, heartbeat)) lines.emplace_back(now, *line);
    if (!blocked) heartbeat = now;  // this tick's task runs at once
  }
  const std::vector<std::pair<std::uint64_t, std::string>> expected = {
      {12'000, "!!! WINDOW STUCK - not answering for 2.5 s (still waiting...)"},
      {42'000, "!!! still stuck - 32 s so far"},
      {72'000, "!!! still stuck - 62 s so far"},
      {80'000, "!!! window answering again - it was stuck for 70.5 s"},
  };
  EXPECT_EQ(lines, expected);
}

TEST(WatchdogMonitor, KeepsItsStateBetweenOneAndTwoAndAHalfSeconds) {
  WatchdogMonitor monitor;
  EXPECT_EQ(monitor.check(2'499, 0), std::nullopt);
  ASSERT_TRUE(monitor.check(3'000, 0).has_value());
  EXPECT_EQ(monitor.check(3'500, 2'000), std::nullopt);  // age 1.5 s: still stuck, no line
  // Age 999 ms is under the one-second limit, so the stall ends. Its length counts from the beat
  // at 0, before the stall, not from the report at 3,000 or the beat at 2,000.
  EXPECT_EQ(monitor.check(4'000, 3'001), "!!! window answering again - it was stuck for 4.0 s");
  // Plain unsigned subtraction of 5,000 from 4,500 would wrap to an enormous age.
  EXPECT_EQ(monitor.check(4'500, 5'000), std::nullopt);  // a heartbeat ahead of now is age 0
}

TEST(WindowWatchdog, WallClockStepsRaiseNoHang) {
  TempFolder folder;
  DiagnosticLog log;
  // Shared, so copies of the clock function advance the same counter.
  auto jumps = std::make_shared<std::atomic<std::uint64_t>>(0);
  Clock clock = Clock::system();
  // Every wall reading is an hour further on; the monotonic clock is the real one.
  clock.wall_ms = [jumps, wall = clock.wall_ms] { return wall() + (++*jumps) * kHourMs; };
  log.open(folder.path(), clock);
  Heartbeat heartbeat;
  heartbeat.stamp(clock.mono_ms());
  {
    // The poster runs each task at once on the watchdog thread, so the window never appears
    // blocked. An age taken from wall time would jump by an hour and log a hang.
    WatchdogParts parts{[](std::function<void()> task) { task(); }, clock, &heartbeat, &log};
    std::jthread watchdog([&parts](std::stop_token stop) { run_window_watchdog(parts, stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1700));
  }
  EXPECT_GT(heartbeat.last(), 0u);
  EXPECT_EQ(all_logs(folder.path()), "");
}

TEST(WindowWatchdog, BlockedMainLoopGivesOneStuckAndOneRecoveryLine) {
  TempFolder folder;
  DiagnosticLog log;
  const Clock clock = Clock::system();
  log.open(folder.path(), clock);
  Heartbeat heartbeat;
  heartbeat.stamp(clock.mono_ms());

  GMainContext* context = g_main_context_new();
  GMainLoop* loop = g_main_loop_new(context, FALSE);
  // A short block that must stay silent, then a 5 s block, then a little time to recover.
  add_timeout(context, 700, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); });
  // This blocks from about 3.0 s to 8.0 s, and the quit at 9.2 s leaves roughly 1.2 s for the
  // recovery to be noticed. The earlier block lasts 1.5 s, below the 2.5 s limit.
  add_timeout(context, 3000, [] { std::this_thread::sleep_for(std::chrono::seconds(5)); });
  add_timeout(context, 9200, [loop] { g_main_loop_quit(loop); });
  {
    WatchdogParts parts{glib_poster(context), clock, &heartbeat, &log};
    std::jthread watchdog([&parts](std::stop_token stop) { run_window_watchdog(parts, stop); });
    g_main_loop_run(loop);
  }
  // The watchdog posts into this context from its own thread, so it must have been joined by now.
  g_main_loop_unref(loop);
  g_main_context_unref(context);

  const std::string text = all_logs(folder.path());
  const auto stuck = values_of(text, R"(\d\d:\d\d:\d\d\.\d{3} !!! WINDOW STUCK - not answering for (\d+\.\d) s \(still waiting\.\.\.\)\n)");
  const auto again = values_of(text, R"(\d\d:\d\d:\d\d\.\d{3} !!! window answering again - it was stuck for (\d+\.\d) s\n)");
  ASSERT_EQ(stuck.size(), 1u) << text;
  ASSERT_EQ(again.size(), 1u) << text;
  // The lower bounds come from the 2.5 s limit and the 5 s block; the upper ones leave room for
  // check timing and a busy machine.
  EXPECT_GE(stuck[0], 2.5);
  EXPECT_LE(stuck[0], 3.2);
  EXPECT_GE(again[0], 5.0);
  EXPECT_LE(again[0], 6.5);
  EXPECT_EQ(text.find("still stuck"), std::string::npos) << text;
}
