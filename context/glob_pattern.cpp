/*
 * Checks a glob's syntax once and keeps its text, which is interpreted again at each match.
 */
#include "context/glob_pattern.h"

#include "lib/platform/system_text.h"

namespace barnlow {

std::optional<GlobPattern> GlobPattern::compile(std::string_view pattern) {
  // Refuse an unclosed bracket expression or a trailing escape.
  bool in_class = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char ch = pattern[i];
    if (ch == '\\') {
      if (i + 1 == pattern.size()) return std::nullopt;
      ++i;
    } else if (ch == '[' && !in_class) {
      in_class = true;
      // A negation mark, then a "]" right after the opening, belong to the class and do not close
      // it: "[]a]" is accepted, "[]" is refused as unclosed.
      if (i + 1 < pattern.size() && (pattern[i + 1] == '!' || pattern[i + 1] == '^')) ++i;
      if (i + 1 < pattern.size() && pattern[i + 1] == ']') ++i;
    } else if (ch == ']' && in_class) {
      in_class = false;
    }
  }
  if (in_class || pattern.find('\0') != std::string_view::npos) return std::nullopt;
  return GlobPattern(std::string(pattern));
}

bool GlobPattern::matches(std::string_view text) const {
  return platform::matches_glob(pattern_, std::string(text));
}

}  // namespace barnlow
