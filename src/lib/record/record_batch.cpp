/*
 * Joins lines into one string for a single append, or gives nothing as soon as one line fails the
 * JSON check.
 */
#include "lib/record/record_batch.h"

#include "lib/record/json_line.h"

namespace barnlow {

std::optional<std::string> build_record_batch(const std::vector<std::string>& lines, bool lead_line_feed) {
  size_t size = lead_line_feed ? 1 : 0;
  for (const auto& line : lines) size += line.size() + 1;
  std::string batch;
  batch.reserve(size);
  if (lead_line_feed) batch += '\n';
  for (const auto& line : lines) {
    const size_t start = batch.size();
    batch += line;
    // This runs before the check, so a raw line break inside a JSON string passes as a space.
    for (size_t i = start; i < batch.size(); ++i) {
      if (batch[i] == '\r' || batch[i] == '\n') batch[i] = ' ';
    }
    if (!is_one_json_value(std::string_view(batch).substr(start))) return std::nullopt;
    batch += '\n';
  }
  return batch;
}

}  // namespace barnlow
