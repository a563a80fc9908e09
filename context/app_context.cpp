/*
 * Turns a few fixed texts and a set of assets into the context the shell starts with.
 * build_app_context fills the configuration first, then takes over the assets, then adds the
 * version and the permission authority. Each text goes through a parser that returns nothing on
 * bad input, and the builder turns that into a ContextBuildDefect naming the text, so a caller
 * gets a complete context or an exception.
 */
#include "context/app_context.h"

#include <charconv>

namespace barnlow {

std::optional<Url> parse_url(std::string_view text) {
  Url url;
  size_t colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  url.scheme = std::string(text.substr(0, colon));
  for (char ch : url.scheme) {
    // Capital letters are refused, which lets the port default below compare with "https"
    // directly.
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.')) {
      return std::nullopt;
    }
  }
  std::string_view rest = text.substr(colon + 3);
  // Without a slash, npos makes the authority the whole rest and the path becomes "/".
  size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  size_t port_at = authority.rfind(':');
  std::string_view host = authority.substr(0, port_at);
  if (port_at != std::string_view::npos) {
    std::string_view port = authority.substr(port_at + 1);
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // An empty port, trailing characters as in "80x", and values above 65535 are refused before
    // the cast could cut the number short.
    if (ec != std::errc() || ptr != port.data() + port.size() || value > 65535) return std::nullopt;
    url.port = static_cast<std::uint16_t>(value);
  } else {
    url.port = url.scheme == "https" ? 443 : 80;
  }
  if (host.empty()) return std::nullopt;
  url.host = std::string(host);
  return url;
}

AppContext build_app_context(AssetSet assets, const ContextTexts& texts) {
  AppContext ctx;
  // Identity, then the window, then build and bundle sections.
  AppConfig& config = ctx.config;
  config.windows.push_back(WindowConfig{});
  config.security = default_security_policy();
  auto dev_url = parse_url(texts.dev_url);
  if (!dev_url) throw ContextBuildDefect("development address does not parse: " + texts.dev_url);
  config.build.dev_url = *dev_url;
  ctx.assets = std::move(assets);

  // Package information, with the version as a semantic version.
  auto version = parse_semver(texts.version);
  if (!version) throw ContextBuildDefect("version does not parse: " + texts.version);
  ctx.package.version = *version;

  // The permission catalogue and the allowed commands, each granted to "main".
  auto authority = PermissionAuthority::build(build_permission_catalogue(), resolved_allowed_commands(),
                                              texts.window_pattern);
  if (!authority) throw ContextBuildDefect("window pattern does not compile: " + texts.window_pattern);
  ctx.permissions = std::move(*authority);
  return ctx;
}

}  // namespace barnlow
