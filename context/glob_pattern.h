#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace barnlow {

// A compiled shell-style glob ("main", "win-*", "[ab]?").
class GlobPattern {
 public:
  static std::optional<GlobPattern> compile(std::string_view pattern);
  bool matches(std::string_view text) const;
  const std::string& text() const { return pattern_; }

 private:
  explicit GlobPattern(std::string p) : pattern_(std::move(p)) {}
  std::string pattern_;
};

}  // namespace barnlow
