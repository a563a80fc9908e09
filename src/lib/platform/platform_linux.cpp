/*
 * Answers the host's look-ups and requests from the environment, GLib and Linux system calls.
 * Folder look-ups accept only absolute environment values, and the Documents look-up tries the
 * user's configured folder before the one under HOME. Where a call here answers a Result, a GError
 * or errno is turned into its failure.
 */
#include "lib/platform/platform.h"

#include <gio/gio.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace barnlow::platform {
namespace fs = std::filesystem;

namespace {
// An unset, empty or relative variable gives nothing, so callers need only one test before they
// fall back.
std::optional<fs::path> env_path(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  fs::path p(v);
  if (!p.is_absolute()) return std::nullopt;  // XDG ignores relative values
  return p;
}

// The desktop's refusal, in GLib's words.
Result gerror_failure(GError* err) {
  // The message is copied before g_error_free releases the memory it lies in.
  std::string text = err != nullptr && err->message != nullptr ? err->message : "unknown error";
  if (err != nullptr) g_error_free(err);
  return Result::failure(Failure::refused, std::move(text));
}

// Reads XDG_DOCUMENTS_DIR from user-dirs.dirs without going through a shell.
std::optional<fs::path> xdg_documents_from_user_dirs(const fs::path& home) {
  fs::path config = env_path("XDG_CONFIG_HOME").value_or(home / ".config");
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents((config / "user-dirs.dirs").c_str(), &contents, &length, nullptr)) {
    return std::nullopt;
  }
  std::string text(contents, length);
  g_free(contents);
  std::optional<fs::path> found;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // pos moves on before the tests below, so a skipped line can't hold the loop in place.
    pos = end + 1;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    // For XDG_DOCUMENTS_DIR="$HOME/Docs" the key takes 19 of the 30 characters, so the 10 between
    // the quotes are kept; with a home of /home/u they become /home/u/Docs.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
    // Of several usable entries the last one wins; an empty or relative value leaves the earlier
    // one standing.
    if (!value.empty() && value[0] == '/') found = fs::path(value);
  }
  // A Documents entry that is just $HOME means "no Documents folder".
  if (found && fs::path(*found).lexically_normal() == home.lexically_normal()) return std::nullopt;
  return found;
}
}  // namespace

std::optional<fs::path> app_data_base() {
  if (auto xdg = env_path("XDG_DATA_HOME")) return xdg;
  if (auto home = env_path("HOME")) return *home / ".local" / "share";
  return std::nullopt;
}

std::optional<fs::path> documents_folder() {
  auto home = env_path("HOME");
  if (!home) return std::nullopt;
  std::error_code ec;
  if (auto docs = xdg_documents_from_user_dirs(*home)) {
    // A configured folder that isn't there falls through to Documents under HOME; ec keeps
    // is_directory from throwing.
    if (fs::is_directory(*docs, ec)) return docs;
  }
  fs::path fallback = *home / "Documents";
  if (fs::is_directory(fallback, ec)) return fallback;
  return std::nullopt;
}

std::chrono::system_clock::time_point now() { return std::chrono::system_clock::now(); }

std::uint32_t process_id() { return static_cast<std::uint32_t>(::getpid()); }

Result launch_uri(const std::string& uri) {
  GError* err = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &err)) return gerror_failure(err);
  return {};
}

std::string system_error_message(int code) {
  char buffer[256];
  // GNU strerror_r answers a pointer that may or may not be the buffer.
  const char* message = ::strerror_r(code, buffer, sizeof buffer);
  std::string text = message != nullptr ? message : "Unknown error";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

Result fill_random(std::span<unsigned char> bytes) {
  size_t got = 0;
  while (got < bytes.size()) {
    // getrandom may give fewer bytes than asked, so each pass asks for the rest after got; a call
    // that a signal interrupts is tried again.
    const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      return Result::system_error(errno);
    }
  }
  return {};
}

}  // namespace barnlow::platform
