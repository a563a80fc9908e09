/*
 * Carries out the file operations with POSIX and Linux calls and turns errno into Result values.
 * Files are opened only through open_regular_file, which keeps out everything but regular files.
 * The free functions hold their descriptors in Fd, which closes them on every return path, while
 * File keeps one open across calls. Reads and writes interrupted by a signal are repeated.
 */
#include "lib/platform/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "lib/platform/platform.h"

namespace barnlow::platform {
namespace {

// Must be called before anything else can change errno.
Result last_error() { return Result::system_error(errno); }

// Loops because write may take only a part: if 4 of 10 bytes go out, 6 are left for the next
// round. After an interruption p and left have not moved, so the same bytes are sent again.
Result write_fd(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return {};
}

// Owns one descriptor and closes it at the end of the scope; -1 means there is nothing to close.
// out() lets open_regular_file fill it in, so it must still be empty then, or the earlier
// descriptor would leak.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int* out() { return &fd_; }

 private:
  int fd_;
};

bool is_regular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

int open_flags(FileMode mode) {
  switch (mode) {
    case FileMode::read: return O_RDONLY;
    case FileMode::write: return O_WRONLY | O_CREAT | O_TRUNC;
    // With O_APPEND each write lands at the file's current end, even if the file has grown since
    // it was opened.
    case FileMode::append: return O_WRONLY | O_APPEND | O_CREAT;
  }
  return O_RDONLY;
}

// Opens a regular file (O_CLOEXEC added) and answers its descriptor in `fd`. Anything else
// at the path is refused without waiting on it: checked before the open, opened
// non-blocking and checked again.
Result open_regular_file(const std::filesystem::path& file, int flags, int& fd) {
  // Stays -1 on every failure, which is the value that is_open and the destructors test for.
  fd = -1;
  struct stat st {};
  // A failed stat is passed over, because the file may be about to be created; open reports any
  // real error.
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return Result::failure(Failure::not_regular_file);
  // Something put there since the check still can't make the open wait: a FIFO opens at
  // once (or refuses a writer), and the check below turns it away.
  const int opened = ::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  // ENXIO is the answer to a non-blocking writer when a FIFO has no reader.
  if (opened < 0) return errno == ENXIO ? Result::failure(Failure::not_regular_file) : last_error();
  if (!is_regular(opened)) {
    ::close(opened);
    return Result::failure(Failure::not_regular_file);
  }
  // Regular files ignore O_NONBLOCK; it is cleared all the same so the descriptor behaves as usual.
  const int status = ::fcntl(opened, F_GETFL);
  if (status >= 0) ::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
  fd = opened;
  return {};
}

// System codes become the same kind of Result as errno values; a code of another category keeps
// its own message.
Result from_error_code(const std::error_code& ec) {
  if (!ec) return {};
  if (ec.category() == std::system_category() || ec.category() == std::generic_category()) {
    return Result::system_error(ec.value());
  }
  return Result::failure(ec, ec.message());
}

// Opens the file again by its path, since the descriptor that wrote it is not at hand; fsync
// covers the file's data whichever descriptor wrote it.
Result flush_file_to_disk(const std::filesystem::path& file) {
  Fd fd(-1);
  if (auto opened = open_regular_file(file, O_RDONLY, *fd.out()); !opened.ok()) return opened;
  if (::fsync(fd.get()) != 0) return last_error();
  return {};
}

}  // namespace

File::File(const std::filesystem::path& file, FileMode mode) {
  open_result_ = open_regular_file(file, open_flags(mode), handle_);
}

File::~File() {
  if (handle_ >= 0) ::close(handle_);
}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), open_result_(std::move(other.open_result_)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test, moving a File onto itself would close the descriptor it goes on holding.
  if (this != &other) {
    if (handle_ >= 0) ::close(handle_);
    handle_ = std::exchange(other.handle_, -1);
    open_result_ = std::move(other.open_result_);
  }
  return *this;
}

Result File::write_all(std::string_view bytes) {
  if (!is_open()) return Result::system_error(EBADF);
  return write_fd(handle_, bytes);
}

Result File::flush_to_disk() {
  if (!is_open()) return Result::system_error(EBADF);
  if (::fsync(handle_) != 0) return last_error();
  return {};
}

Result File::read_some(char* into, std::size_t size, std::size_t& got) {
  // Also 0 after a failure, so a caller must check the Result before taking 0 for the file's end.
  got = 0;
  if (!is_open()) return Result::system_error(EBADF);
  for (;;) {
    const ssize_t n = ::read(handle_, into, size);
    if (n >= 0) {
      got = static_cast<std::size_t>(n);
      return {};
    }
    if (errno != EINTR) return last_error();
  }
}

// Leaves -1 behind, so the destructor doesn't close a descriptor that now belongs to the caller.
NativeFileHandle File::release() { return std::exchange(handle_, -1); }

bool path_exists(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<char> last_byte(const std::filesystem::path& file) {
  Fd fd(-1);
  if (!open_regular_file(file, O_RDONLY, *fd.out()).ok()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || st.st_size <= 0) return std::nullopt;
  char byte = 0;
  for (;;) {
    // Reads at offset size - 1, which is 9 for a 10-byte file. If the file has shrunk since fstat,
    // the read gives 0 bytes and the answer is nothing.
    ssize_t n = ::pread(fd.get(), &byte, 1, st.st_size - 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
}

Result read_whole_file(const std::filesystem::path& file, std::string& out) {
  out.clear();
  Fd fd(-1);
  if (auto opened = open_regular_file(file, O_RDONLY, *fd.out()); !opened.ok()) return opened;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return last_error();
  // Sized from fstat, but read to the end in case the file grew.
  size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096;
  // The extra byte makes room for the read that meets the end: a 10-byte file gets 11, so once 10
  // are read the next read can answer 0 without the buffer growing. A reported size of 0 is not
  // trusted to mean empty.
  out.resize(capacity);
  size_t used = 0;
  for (;;) {
    // A full buffer must grow first, because a read of zero bytes would answer 0 and pass for the
    // end.
    if (used == out.size()) out.resize(out.size() * 2);
    ssize_t n = ::read(fd.get(), out.data() + used, out.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      auto failed = last_error();
      out.clear();
      return failed;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  out.resize(used);
  return {};
}

Result write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
  Fd fd(-1);
  if (auto opened = open_regular_file(file, O_WRONLY | O_CREAT | O_TRUNC, *fd.out()); !opened.ok()) return opened;
  return write_fd(fd.get(), bytes);
}

Result copy_regular_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  Fd in(-1);
  // The source is opened first, so one that is missing or not a regular file leaves the target
  // neither created nor truncated.
  if (auto opened = open_regular_file(from, O_RDONLY, *in.out()); !opened.ok()) return opened;
  Fd out(-1);
  if (auto opened = open_regular_file(to, O_WRONLY | O_CREAT | O_TRUNC, *out.out()); !opened.ok()) return opened;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) return {};
    if (auto wrote = write_fd(out.get(), std::string_view(buffer.data(), static_cast<size_t>(n))); !wrote.ok()) {
      return wrote;
    }
  }
}

Result replace_via_temporary(const std::filesystem::path& target,
                             const std::function<Result(const std::filesystem::path&)>& fill) {
  // Stands in the target's own folder, so the rename stays within one file system. In process 12,
  // "ab.jpg" gets ".ab.jpg.12.tmp".
  const std::filesystem::path temporary =
      target.parent_path() / ("." + target.filename().native() + "." + std::to_string(process_id()) + ".tmp");
  Result result = fill(temporary);
  // Flushed before the rename; otherwise a crash could leave the target's name on contents that
  // never reached the disk.
  if (result.ok()) result = flush_file_to_disk(temporary);
  if (result.ok()) {
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    result = from_error_code(ec);
  }
  if (!result.ok()) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  }
  return result;
}

Result remove_file(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0) return last_error();
  return {};
}

Result move_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // These two codes mean that the flag or the call is not supported, and only they lead on to the
  // link. A taken target ends here with its own error.
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing target.
  if (::link(from.c_str(), to.c_str()) != 0) return last_error();
  // The file now has both names. If the old one can't be removed, the new one is taken back, so
  // the file stays where it was.
  if (::unlink(from.c_str()) != 0) {
    // Saved first, because the unlink that follows may overwrite errno.
    auto failed = last_error();
    ::unlink(to.c_str());
    return failed;
  }
  return {};
}

}  // namespace barnlow::platform
