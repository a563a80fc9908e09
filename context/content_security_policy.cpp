#include "context/content_security_policy.h"

#include <algorithm>

namespace barnlow {

std::string sync_relay_url() { return BARNLOW_SYNC_URL; }

std::string origin_of(std::string_view url) {
  const size_t host = url.find("://");
  if (host == std::string_view::npos) return std::string(url);
  const size_t end = url.find_first_of("/?#", host + 3);
  return std::string(url.substr(0, end));
}

SecurityPolicy default_security_policy() {
  const std::string maker = std::string("https://") + kMakerWebHost + " https://www." + kMakerWebHost;
  // The pages reach the sync relay they were built for, wherever it is.
  std::string connect = "'self' " + maker;
  const std::string relay = origin_of(sync_relay_url());
  if (relay != std::string("https://") + kMakerWebHost && relay != std::string("https://www.") + kMakerWebHost) {
    connect += " " + relay;
  }
  SecurityPolicy policy;
  // The shell has no separate command, asset or custom-protocol channels: the
  // pages talk to it through an injected bridge object, so 'self' covers them.
  policy.directives = {
      {"base-uri", "'self'"},
      {"connect-src", connect},
      {"default-src", "'self'"},
      {"font-src", "'self' data:"},
      {"form-action", "'self'"},
      {"frame-src", "'self' " + maker},
      {"img-src", "'self' blob: data:"},
      {"media-src", "'self' blob: data: mediastream:"},
      {"object-src", "'none'"},
      {"script-src", "'self'"},
      {"style-src", "'self' 'unsafe-inline'"},
  };
  policy.exempt = {"style-src"};
  return policy;
}

std::string compose_policy_header(const SecurityPolicy& policy, const std::vector<std::string>& hashes) {
  std::string header;
  for (const auto& [name, sources] : policy.directives) {
    if (!header.empty()) header += "; ";
    header += name;
    header += ' ';
    header += sources;
    bool exempt = std::find(policy.exempt.begin(), policy.exempt.end(), name) != policy.exempt.end();
    if (name == "script-src" && !exempt) {
      for (const auto& hash : hashes) header += ' ' + hash;
    }
  }
  return header;
}

}  // namespace barnlow
