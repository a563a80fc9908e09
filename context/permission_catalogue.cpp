/*
 * Builds the table of known permissions and answers whether a window may call a command. The two
 * are separate: the catalogue describes what exists, while allows decides from the grants that
 * build makes for the listed keys. Callers must form keys as command_key does, since the lookup is
 * by exact text.
 */
#include "context/permission_catalogue.h"

#include <algorithm>

namespace barnlow {
namespace {

std::string dashed(std::string_view command) {
  std::string out(command);
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

}  // namespace

std::string command_key(std::string_view component, std::string_view command) {
  constexpr std::string_view core = "core:";
  // Component "notification" has no such prefix and stays whole. substr shortens its range for
  // names under five characters.
  if (component.substr(0, core.size()) == core) component.remove_prefix(core.size());
  std::string key = "plugin:";
  key.append(component).append("|").append(command);
  return key;
}

PermissionCatalogue build_permission_catalogue() {
  PermissionCatalogue catalogue;
  catalogue["core"].default_set = core_default_set();
  for (const auto& component : component_commands()) {
    Manifest& manifest = catalogue[component.component];
    manifest.default_set = component.default_set;
    for (const auto& command : component.commands) {
      // "set_title" gives "allow-set-title" and "deny-set-title"; the command lists inside keep
      // the underscore.
      std::string allow = "allow-" + dashed(command);
      std::string deny = "deny-" + dashed(command);
      manifest.permissions[allow] = Permission{allow, {command}, {}};
      manifest.permissions[deny] = Permission{deny, {}, {command}};
    }
  }
  return catalogue;
}

std::optional<PermissionAuthority> PermissionAuthority::build(PermissionCatalogue catalogue,
                                                              const std::vector<std::string>& allowed_keys,
                                                              std::string_view window_pattern) {
  PermissionAuthority authority;
  authority.catalogue_ = std::move(catalogue);
  for (const auto& key : allowed_keys) {
    // Compiled inside the loop because each grant takes ownership of its pattern. With no keys the
    // pattern is not checked at all.
    auto pattern = GlobPattern::compile(window_pattern);
    if (!pattern) return std::nullopt;
    Grant grant;
    grant.windows.push_back(std::move(*pattern));
    // A repeated key gains a second grant.
    authority.allowed_[key].push_back(std::move(grant));
  }
  return authority;
}

// Refusal is the default: an unknown key, or one without a matching grant, gives false. Grants
// made by build keep local set, so they do not serve a caller that is not local.
bool PermissionAuthority::allows(std::string_view key, std::string_view window_label, bool local) const {
  auto it = allowed_.find(key);
  if (it == allowed_.end()) return false;
  for (const Grant& grant : it->second) {
    if (grant.local && !local) continue;
    for (const auto& pattern : grant.windows) {
      if (pattern.matches(window_label)) return true;
    }
  }
  return false;
}

std::string not_allowed_text(std::string_view command) {
  std::string text = "Command ";
  text.append(command).append(" not allowed by ACL");
  return text;
}

}  // namespace barnlow
