#pragma once
// Files: whole-file reads and writes, durable appends, copies and no-replace moves.
// Every failure comes back as a Result (for os_error_text, or file_error_text where a
// path is known). Only regular files are ever opened: a folder, a FIFO or a device is
// refused at once with Failure::not_regular_file, never waited on.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/platform/result.h"

namespace barnlow::platform {

// How a file is opened.
enum class FileMode {
  read,    // for reading; it must exist
  write,   // for writing, created or truncated
  append,  // for writing at its end, created when missing
};

// The system's own handle of an open file (a descriptor here), for a stream that takes it over.
using NativeFileHandle = int;

// A regular file opened in one mode, closed on destruction. Opening never waits on
// something that is not a regular file: it is checked before the open, opened without
// blocking and checked again.
class File {
 public:
  // Nothing open.
  File() = default;
  // Opens `file`; open_result() tells whether that worked.
  File(const std::filesystem::path& file, FileMode mode);
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool is_open() const { return handle_ >= 0; }
  const Result& open_result() const { return open_result_; }

  // Writes every byte, repeating short writes.
  Result write_all(std::string_view bytes);
  // Forces what was written to the disk.
  Result flush_to_disk();
  // Reads up to `size` bytes into `into`; `got` is 0 at the file's end.
  Result read_some(char* into, std::size_t size, std::size_t& got);
  // Hands the open handle to the caller, who closes it; the File is then closed.
  NativeFileHandle release();

 private:
  NativeFileHandle handle_ = -1;
  Result open_result_;
};

// True when the path's attributes can be read.
bool path_exists(const std::filesystem::path& path);

// The file's last byte; nothing when it can't be opened or read, or is empty.
std::optional<char> last_byte(const std::filesystem::path& file);

// Reads the whole file into `out`.
Result read_whole_file(const std::filesystem::path& file, std::string& out);

// Creates or truncates the file and writes `bytes`.
Result write_whole_file(const std::filesystem::path& file, std::string_view bytes);

// Copies the regular file `from` to `to`, created or truncated.
Result copy_regular_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces `target` so that it is either its old self or whole new contents: `fill` writes
// a hidden temporary beside it (one name per process), which reaches the disk and then
// takes the target's name. On failure the temporary is removed and the target untouched.
Result replace_via_temporary(const std::filesystem::path& target,
                             const std::function<Result(const std::filesystem::path&)>& fill);

// Removes a file; a folder is never removed (the system's error instead).
Result remove_file(const std::filesystem::path& file);

// Moves `from` to `to` unless `to` exists (then std::errc::file_exists).
Result move_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace barnlow::platform
