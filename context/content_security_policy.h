#pragma once
// The pages' content security policy and how a served page's header is composed.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace barnlow {

// The one web host of the program's maker (sync relay, update feed, download page).
inline constexpr const char* kMakerWebHost = "barnlow.com";

// The sync relay's endpoint, chosen when the program is built (CMake option BARNLOW_SYNC_URL).
std::string sync_relay_url();

// "https://host[:port]" of an https URL: what a policy source names.
std::string origin_of(std::string_view url);

struct SecurityPolicy {
  std::map<std::string, std::string> directives;  // directive -> sources joined by single spaces
  std::vector<std::string> exempt;                // directives that never get hashes or nonces
};

// The configured policy: eleven directives and the exempt "style-src".
SecurityPolicy default_security_policy();

// The header text for one page: `hashes` are added to every non-exempt
// script-src; directives are joined by "; " in name order.
std::string compose_policy_header(const SecurityPolicy& policy, const std::vector<std::string>& hashes);

}  // namespace barnlow
