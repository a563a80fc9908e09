/*
 * Turns error codes and platform results into message text, adding the number where the code comes
 * from the operating system.
 */
#include "lib/text/os_error.h"

#include "lib/platform/platform.h"
#include "lib/text/utf8_text.h"

namespace barnlow {
namespace {

// Both categories carry errno-style numbers on POSIX; another category's value would mean nothing
// as an "os error".
bool is_system_error(const std::error_code& ec) {
  return ec.category() == std::system_category() || ec.category() == std::generic_category();
}

}  // namespace

std::string os_error_text(int code) {
  return platform::system_error_message(code) + " (os error " + std::to_string(code) + ")";
}

std::string os_error_text(const std::error_code& ec) {
  if (is_system_error(ec)) return os_error_text(ec.value());
  return ec.message();
}

std::string os_error_text(const platform::Result& result) {
  if (is_system_error(result.code())) return os_error_text(result.code().value());
  return result.message();
}

std::string file_error_text(const platform::Result& result, const std::filesystem::path& path) {
  // This failure is the platform layer's own and its message lacks the path, so it is caught
  // before the general text.
  if (result.code() == platform::Failure::not_regular_file) return lossy_utf8(path.native()) + " is not a regular file";
  return os_error_text(result);
}

}  // namespace barnlow
