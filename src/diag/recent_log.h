#pragma once
// What diag_read answers: the newest log files, oldest block first, at most 60,000 bytes.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace barnlow::diag {

inline constexpr std::size_t kRecentLogBytes = 60'000;

// A name with a "." that is not its first character and exactly "txt" after the last ".".
bool has_txt_extension(std::string_view file_name);

// Each file's block is "--- <name>\n" and its text; empty text when the folder cannot be listed.
std::string recent_log_text(const std::filesystem::path& folder);

}  // namespace barnlow::diag
