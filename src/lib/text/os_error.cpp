#include "lib/text/os_error.h"

#include "lib/platform/platform.h"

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

}  // namespace barnlow
