#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include "lib/platform/result.h"

namespace barnlow {

// "<system message> (os error <code>)", the text of an operating-system failure.
std::string os_error_text(int code);
std::string os_error_text(const std::error_code& ec);
// A platform call's failure: os_error_text for a system error, else its message.
std::string os_error_text(const platform::Result& result);

// The failure of a file operation on `path`: "<path> is not a regular file" when something
// else stands there, else os_error_text.
std::string file_error_text(const platform::Result& result, const std::filesystem::path& path);

}  // namespace barnlow
