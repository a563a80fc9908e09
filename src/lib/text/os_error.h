#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace barnlow {

// "<system message> (os error <code>)", the text of an operating-system failure.
std::string os_error_text(int code);
std::string os_error_text(const std::error_code& ec);

// The failure of a file operation on `path`: "<path> is not a regular file" when something
// else stands there, else os_error_text.
std::string file_error_text(const std::error_code& ec, const std::filesystem::path& path);

}  // namespace barnlow
