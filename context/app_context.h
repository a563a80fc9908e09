#pragma once
// The application context: the fixed configuration the shell reads at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "context/asset_set.h"
#include "context/content_security_policy.h"
#include "context/glob_pattern.h"
#include "context/permission_catalogue.h"
#include "context/semver.h"

namespace barnlow {

inline constexpr const char* kProductName = "Barnlow";
inline constexpr const char* kVersion = BARNLOW_VERSION;
inline constexpr const char* kIdentifier = "com.barnlow.farm";
inline constexpr const char* kWindowTitle = "Barnlow Farm Manager";

struct Rgba {
  std::uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

struct WindowConfig {
  std::string label = "main";
  std::string page = "index.html";
  std::string title = kWindowTitle;
  double width = 1100, height = 760;
  double min_width = 360, min_height = 560;
  bool resizable = true, decorations = true, focus = true;
  Rgba background{20, 23, 15, 255};
};

struct Url {
  std::string scheme, host;
  std::uint16_t port = 0;
  std::string path;
};

struct BuildConfig {
  Url dev_url;  // development page address only
};

struct PackageInfo {
  SemVer version;
};

struct AppConfig {
  std::vector<WindowConfig> windows;
  SecurityPolicy security;
  BuildConfig build;
};

struct AppContext {
  AppConfig config;
  AssetSet assets;
  PackageInfo package;
  PermissionAuthority permissions;
};

// The fixed texts the context converts at build time; tests pass broken ones.
struct ContextTexts {
  std::string version = kVersion;
  std::string dev_url = "http://localhost:1430/";
  std::string window_pattern = "main";
};

// Builds the context. Throws ContextBuildDefect when a fixed text does not convert.
AppContext build_app_context(AssetSet assets, const ContextTexts& texts = {});

struct ContextBuildDefect : std::exception {
  explicit ContextBuildDefect(std::string w) : what_(std::move(w)) {}
  const char* what() const noexcept override { return what_.c_str(); }
  std::string what_;
};

std::optional<Url> parse_url(std::string_view text);

}  // namespace barnlow
