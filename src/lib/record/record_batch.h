#pragma once
// Builds the bytes that one append adds to the record file.
#include <optional>
#include <string>
#include <vector>

namespace barnlow {

// Each line with its carriage returns and line feeds turned into spaces, ended by a
// line feed, after an optional lead line feed. Nothing when any line is not one JSON value.
std::optional<std::string> build_record_batch(const std::vector<std::string>& lines, bool lead_line_feed);

}  // namespace barnlow
