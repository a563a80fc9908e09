/*
 * Fills both function slots of Clock with readings in unsigned milliseconds: wall time from the
 * platform layer, monotonic time from steady_clock.
 */
#include "diag/clock.h"

#include <chrono>

#include "lib/platform/platform.h"

namespace barnlow::diag {

Clock Clock::system() {
  return Clock{
      [] {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      platform::now().time_since_epoch())
                      .count();
        // Cast to unsigned, a negative count would become a huge number, so -1 gives 0.
        return ms < 0 ? std::uint64_t{0} : static_cast<std::uint64_t>(ms);
      },
      [] {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
      },
  };
}

}  // namespace barnlow::diag
