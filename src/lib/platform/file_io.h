#pragma once
// Whole-file reads and writes, durable appends, copies and no-replace moves. Failures
// come back as error codes for os_error_text (file_error_text where a path is known).
// Only regular files are ever opened: a folder, a FIFO or a device is refused at once
// with not_regular_file, never waited on.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace barnlow::platform {

// The error of a path that names something other than a regular file.
std::error_code not_regular_file();
bool is_not_regular_file(const std::error_code& ec);

// Opens a regular file with the system's open flags (O_CLOEXEC is added) and answers its
// descriptor in `fd`, which the caller closes. Anything else at the path is refused without
// waiting on it: checked before the open, opened non-blocking and checked again.
std::error_code open_regular_file(const std::filesystem::path& file, int flags, int& fd);

// True when the path's attributes can be read.
bool path_exists(const std::filesystem::path& path);

// The file's last byte; nothing when it can't be opened or read, or is empty.
std::optional<char> last_byte(const std::filesystem::path& file);

// Reads the whole file into `out`.
std::error_code read_whole_file(const std::filesystem::path& file, std::string& out);

// Creates or truncates the file and writes `bytes`.
std::error_code write_whole_file(const std::filesystem::path& file, std::string_view bytes);

// A file opened for appending (created when missing), closed on destruction.
class AppendFile {
 public:
  explicit AppendFile(const std::filesystem::path& file);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  const std::error_code& open_error() const { return open_error_; }
  std::error_code write_all(std::string_view bytes);  // repeated until every byte is written
  std::error_code flush_to_disk();

 private:
  int fd_ = -1;
  std::error_code open_error_;
};

// Copies the regular file `from` to `to`, created or truncated.
std::error_code copy_regular_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces `target` so that it is either its old self or whole new contents: `fill` writes
// a hidden temporary beside it (one name per process), which reaches the disk and then
// takes the target's name. On failure the temporary is removed and the target untouched.
std::error_code replace_via_temporary(const std::filesystem::path& target,
                                      const std::function<std::error_code(const std::filesystem::path&)>& fill);

// Removes a file; a folder is never removed (the system's error instead).
std::error_code remove_file(const std::filesystem::path& file);

// Moves `from` to `to` unless `to` exists (then std::errc::file_exists).
std::error_code move_no_replace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace barnlow::platform
