#include "lib/platform/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "lib/platform/platform.h"

namespace barnlow::platform {
namespace {

std::error_code last_error() { return {errno, std::system_category()}; }

std::error_code write_fd(int fd, std::string_view bytes) {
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

class FileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "barnlow.file"; }
  std::string message(int) const override { return "is not a regular file"; }
};

const FileCategory& file_category() {
  static const FileCategory category;
  return category;
}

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

}  // namespace

std::error_code not_regular_file() { return {1, file_category()}; }

bool is_not_regular_file(const std::error_code& ec) { return ec == not_regular_file(); }

std::error_code open_regular_file(const std::filesystem::path& file, int flags, int& fd) {
  fd = -1;
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return not_regular_file();
  // Something put there since the check still can't make the open wait: a FIFO opens at
  // once (or refuses a writer), and the check below turns it away.
  const int opened = ::open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (opened < 0) return errno == ENXIO ? not_regular_file() : last_error();
  if (!is_regular(opened)) {
    ::close(opened);
    return not_regular_file();
  }
  // Regular files ignore O_NONBLOCK; it is cleared all the same so the descriptor behaves as usual.
  const int status = ::fcntl(opened, F_GETFL);
  if (status >= 0) ::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
  fd = opened;
  return {};
}

bool path_exists(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<char> last_byte(const std::filesystem::path& file) {
  Fd fd(-1);
  if (open_regular_file(file, O_RDONLY, *fd.out())) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || st.st_size <= 0) return std::nullopt;
  char byte = 0;
  for (;;) {
    ssize_t n = ::pread(fd.get(), &byte, 1, st.st_size - 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    return std::nullopt;
  }
}

std::error_code read_whole_file(const std::filesystem::path& file, std::string& out) {
  out.clear();
  Fd fd(-1);
  if (auto ec = open_regular_file(file, O_RDONLY, *fd.out())) return ec;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return last_error();
  // Sized from fstat, but read to the end in case the file grew.
  size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096;
  out.resize(capacity);
  size_t used = 0;
  for (;;) {
    if (used == out.size()) out.resize(out.size() * 2);
    ssize_t n = ::read(fd.get(), out.data() + used, out.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      auto ec = last_error();
      out.clear();
      return ec;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  out.resize(used);
  return {};
}

std::error_code write_whole_file(const std::filesystem::path& file, std::string_view bytes) {
  Fd fd(-1);
  if (auto ec = open_regular_file(file, O_WRONLY | O_CREAT | O_TRUNC, *fd.out())) return ec;
  return write_fd(fd.get(), bytes);
}

std::error_code copy_regular_file(const std::filesystem::path& from, const std::filesystem::path& to) {
  Fd in(-1);
  if (auto ec = open_regular_file(from, O_RDONLY, *in.out())) return ec;
  Fd out(-1);
  if (auto ec = open_regular_file(to, O_WRONLY | O_CREAT | O_TRUNC, *out.out())) return ec;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    if (n == 0) return {};
    if (auto ec = write_fd(out.get(), std::string_view(buffer.data(), static_cast<size_t>(n)))) return ec;
  }
}

AppendFile::AppendFile(const std::filesystem::path& file) {
  open_error_ = open_regular_file(file, O_WRONLY | O_APPEND | O_CREAT, fd_);
}

AppendFile::~AppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::error_code AppendFile::write_all(std::string_view bytes) { return write_fd(fd_, bytes); }

std::error_code AppendFile::flush_to_disk() {
  if (::fsync(fd_) != 0) return last_error();
  return {};
}

std::error_code replace_via_temporary(const std::filesystem::path& target,
                                      const std::function<std::error_code(const std::filesystem::path&)>& fill) {
  const std::filesystem::path temporary =
      target.parent_path() / ("." + target.filename().native() + "." + std::to_string(process_id()) + ".tmp");
  std::error_code ec = fill(temporary);
  if (!ec) ec = flush_file_to_disk(temporary);
  if (!ec) std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
  }
  return ec;
}

std::error_code remove_file(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0) return last_error();
  return {};
}

std::error_code move_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS) return last_error();
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing target.
  if (::link(from.c_str(), to.c_str()) != 0) return last_error();
  if (::unlink(from.c_str()) != 0) {
    auto ec = last_error();
    ::unlink(to.c_str());
    return ec;
  }
  return {};
}

}  // namespace barnlow::platform
