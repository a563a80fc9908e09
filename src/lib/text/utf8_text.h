#pragma once
// UTF-8 checks and cuts for texts read from disk.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace barnlow {

bool is_valid_utf8(std::string_view bytes);

// The bytes as UTF-8, every ill-formed sequence shown as U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// The path's last component as text (U+FFFD for what cannot be shown); empty when it has none.
std::string file_name_of(const std::filesystem::path& path);

// The whole file as text; empty when it is missing, unreadable or not UTF-8.
std::string read_utf8_file_or_empty(const std::filesystem::path& file);

// The end of `text`, at most `max_bytes` long, starting on a character boundary.
std::string utf8_tail(std::string_view text, std::size_t max_bytes);

}  // namespace barnlow
