#pragma once
// The two clocks of the diagnostics and the setup step, injectable for tests:
// wall time stamps lines and names files; monotonic time measures waits.
#include <cstdint>
#include <functional>

namespace barnlow::diag {

struct Clock {
  // Milliseconds since 1970 (0 when the system clock stands earlier).
  std::function<std::uint64_t()> wall_ms;
  // Milliseconds on a clock that never steps back.
  std::function<std::uint64_t()> mono_ms;

  static Clock system();
};

}  // namespace barnlow::diag
