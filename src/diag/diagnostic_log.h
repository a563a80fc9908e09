#pragma once
// The diagnostic log: one file per UTC day in the log folder, one line per message.
// Every line is written under one lock, so lines from different threads never mix.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "diag/clock.h"

namespace barnlow::diag {

class DiagnosticLog {
 public:
  DiagnosticLog() = default;
  ~DiagnosticLog() = default;  // the writer thread finishes its queue and is joined first
  DiagnosticLog(const DiagnosticLog&) = delete;
  DiagnosticLog& operator=(const DiagnosticLog&) = delete;

  // Makes `folder` the log folder of the run, its lines stamped by `clock`.
  void open(std::filesystem::path folder, Clock clock = Clock::system());

  // The log folder, or nothing while there is no log.
  std::optional<std::filesystem::path> folder() const;

  // Appends one line to the day's file; dropped when there is no log folder or the file fails.
  void write_line(std::string_view message);

  // Stamps the line now and leaves its writing to the writer thread; returns at once.
  void post_line(std::string message);

 private:
  void write_line_at(std::uint64_t wall_ms, std::string_view message);
  void writer_loop(std::stop_token stop);

  mutable std::mutex config_mutex_;
  std::optional<std::filesystem::path> folder_;
  Clock clock_ = Clock::system();

  std::mutex log_lock_;

  std::mutex queue_mutex_;
  std::condition_variable_any queue_ready_;
  std::deque<std::pair<std::uint64_t, std::string>> queue_;
  std::jthread writer_;  // last: stopped and joined before the rest goes
};

// The process-wide log, never destroyed (its writer thread may outlive main).
DiagnosticLog& process_log();

// Writes one line to the process-wide log.
void write_log_line(std::string_view message);

}  // namespace barnlow::diag
