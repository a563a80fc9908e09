#pragma once
// Decides what the window does when the page's web process dies: load the page again, or,
// when it has died too often lately, show the failure page instead of going round in a loop.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace barnlow {

class PageRestarts {
 public:
  // Three deaths within this many milliseconds end the reloading.
  static constexpr std::uint64_t kWindowMs = 60'000;
  static constexpr std::size_t kMostInWindow = 3;

  enum class Answer { reload, give_up };

  // `mono_ms`: milliseconds on a clock that never steps back.
  explicit PageRestarts(std::function<std::uint64_t()> mono_ms);

  // Counts one death now and answers what to do about it.
  Answer died();

  // Deaths counted within the last window, this one included.
  std::size_t recent() const { return deaths_.size(); }

 private:
  std::function<std::uint64_t()> mono_ms_;
  std::deque<std::uint64_t> deaths_;
};

// The diagnostic line for a death: why the process ended, how many in the last minute, and
// what the window does next.
std::string page_death_line(const std::string& why, std::size_t recent, PageRestarts::Answer answer);

// The page to load after a death: the start page, told that it was restarted or that it gave up.
std::string page_after_death(const std::string& start_page, PageRestarts::Answer answer);

}  // namespace barnlow
