#pragma once
// The window's heartbeat: the monotonic time at which the window thread last ran a heartbeat task.
#include <atomic>
#include <cstdint>

namespace barnlow::diag {

class Heartbeat {
 public:
  void stamp(std::uint64_t mono_ms) { ms_.store(mono_ms, std::memory_order_relaxed); }
  std::uint64_t last() const { return ms_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> ms_{0};
};

// The process-wide heartbeat of the main window.
Heartbeat& window_heartbeat();

}  // namespace barnlow::diag
