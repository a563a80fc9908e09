/*
 * Keeps the times of recent deaths in a queue, oldest first, and turns their number into an
 * answer; the two free functions put that answer into a log line and a start page address.
 */
#include "shell/page_restarts.h"

#include <utility>

namespace barnlow {

PageRestarts::PageRestarts(std::function<std::uint64_t()> mono_ms) : mono_ms_(std::move(mono_ms)) {}

PageRestarts::Answer PageRestarts::died() {
  // Deaths at 0, 20000 and 59999 ms give up on the third. Had the third come at 60000, the first
  // would have been dropped and the page reloaded.
  const std::uint64_t now = mono_ms_();
  while (!deaths_.empty() && now - deaths_.front() >= kWindowMs) deaths_.pop_front();
  deaths_.push_back(now);
  return deaths_.size() >= kMostInWindow ? Answer::give_up : Answer::reload;
}

std::string page_death_line(const std::string& why, std::size_t recent, PageRestarts::Answer answer) {
  std::string line = "The page's web process " + why + " (" + std::to_string(recent) +
                     (recent == 1 ? " time" : " times") + " in the last minute); ";
  line += answer == PageRestarts::Answer::reload ? "loading the page again"
                                                 : "showing the failure page instead of loading it again";
  return line;
}

std::string page_after_death(const std::string& start_page, PageRestarts::Answer answer) {
  return start_page + (answer == PageRestarts::Answer::reload ? "?restarted=1" : "?restarted=stopped");
}

}  // namespace barnlow
