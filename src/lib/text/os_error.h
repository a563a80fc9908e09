#pragma once
#include <string>
#include <system_error>

namespace barnlow {

// "<system message> (os error <code>)", the text of an operating-system failure.
std::string os_error_text(int code);
std::string os_error_text(const std::error_code& ec);

}  // namespace barnlow
