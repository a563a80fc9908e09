#include "lib/text/os_error.h"

#include "lib/platform/file_io.h"
#include "lib/platform/platform.h"
#include "lib/text/utf8_text.h"

namespace barnlow {

std::string os_error_text(int code) {
  return platform::system_error_message(code) + " (os error " + std::to_string(code) + ")";
}

std::string os_error_text(const std::error_code& ec) {
  if (ec.category() == std::system_category() || ec.category() == std::generic_category()) {
    return os_error_text(ec.value());
  }
  return ec.message();
}

std::string file_error_text(const std::error_code& ec, const std::filesystem::path& path) {
  if (platform::is_not_regular_file(ec)) return lossy_utf8(path.native()) + " is not a regular file";
  return os_error_text(ec);
}

}  // namespace barnlow
