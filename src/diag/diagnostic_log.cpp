/*
 * Turns messages into stamped lines appended to the day's file, either on the caller's thread or
 * through a queue served by one writer thread. Both ways take the stamp first and meet in
 * write_line_at, which looks up the folder, picks the file and holds the file lock only while
 * writing. Configuration, queue and file have separate mutexes, and no method holds two of them at
 * once.
 */
#include "diag/diagnostic_log.h"

#include <system_error>

#include "diag/log_line.h"
#include "lib/platform/file_io.h"

namespace barnlow::diag {

void DiagnosticLog::open(std::filesystem::path folder, Clock clock) {
  std::lock_guard lock(config_mutex_);
  folder_ = std::move(folder);
  clock_ = std::move(clock);
}

std::optional<std::filesystem::path> DiagnosticLog::folder() const {
  std::lock_guard lock(config_mutex_);
  return folder_;
}

void DiagnosticLog::write_line(std::string_view message) {
  Clock clock;
  {
    std::lock_guard lock(config_mutex_);
    if (!folder_) return;
    clock = clock_;
  }
  write_line_at(clock.wall_ms(), message);
}

void DiagnosticLog::post_line(std::string message) {
  Clock clock;
  {
    std::lock_guard lock(config_mutex_);
    clock = clock_;
  }
  // Stamped before queueing, so a message posted at 23:59:59.999 goes to that day's file even when
  // written after midnight.
  const std::uint64_t stamp = clock.wall_ms();
  {
    std::lock_guard lock(queue_mutex_);
    // The thread starts with the first post; after a failed start writer_ stays unjoinable, so the
    // next post tries again.
    if (!writer_.joinable()) {
      try {
        writer_ = std::jthread([this](std::stop_token stop) { writer_loop(stop); });
      } catch (const std::system_error&) {
        // No thread to be had: write it here rather than lose it.
      }
    }
    if (writer_.joinable()) {
      queue_.emplace_back(stamp, std::move(message));
      queue_ready_.notify_one();
      return;
    }
  }
  write_line_at(stamp, message);
}

void DiagnosticLog::writer_loop(std::stop_token stop) {
  std::unique_lock lock(queue_mutex_);
  for (;;) {
    // Once a stop is requested this no longer blocks and returns true while lines remain, so the
    // queue is drained before the thread ends.
    queue_ready_.wait(lock, stop, [this] { return !queue_.empty(); });
    if (queue_.empty()) return;  // stop requested and nothing left
    auto [stamp, message] = std::move(queue_.front());
    queue_.pop_front();
    // Released during the file write, so post_line does not wait for the disk.
    lock.unlock();
    write_line_at(stamp, message);
    lock.lock();
  }
}

void DiagnosticLog::write_line_at(std::uint64_t wall_ms, std::string_view message) {
  const auto folder = this->folder();
  if (!folder) return;
  const std::filesystem::path file = *folder / log_file_name(wall_ms);
  const std::string line = format_log_line(wall_ms, message);
  try {
    std::lock_guard lock(log_lock_);
    platform::File out(file, platform::FileMode::append);
    if (!out.is_open()) return;
    out.write_all(line);
  } catch (...) {
    // A line that cannot be written is lost; the next one tries again.
  }
}

DiagnosticLog& process_log() {
  static DiagnosticLog* log = new DiagnosticLog();
  return *log;
}

void write_log_line(std::string_view message) { process_log().write_line(message); }

}  // namespace barnlow::diag
