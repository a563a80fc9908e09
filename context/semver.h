#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace barnlow {

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre;    // pre-release part, empty when none
  std::string build;  // build part, empty when none
  std::string to_string() const;
  bool operator==(const SemVer&) const = default;
};

// Parses a semantic version ("0.6.56", "1.2.3-rc.1+build"); nothing when malformed.
std::optional<SemVer> parse_semver(std::string_view text);

}  // namespace barnlow
