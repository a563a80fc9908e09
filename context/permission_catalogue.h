#pragma once
// The permission catalogue of the shell's built-in commands, the resolved set
// of commands the pages may call, and the authority that checks a call.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/glob_pattern.h"

namespace barnlow {

struct ComponentCommands {
  std::string component;              // "core:window", "notification"
  std::vector<std::string> commands;  // every command the component knows
  std::vector<std::string> default_set;
};

const std::vector<ComponentCommands>& component_commands();
const std::vector<std::string>& core_default_set();
const std::vector<std::string>& resolved_allowed_commands();

struct Permission {
  std::string identifier;
  std::vector<std::string> allow;
  std::vector<std::string> deny;
};

struct Manifest {
  std::vector<std::string> default_set;
  std::map<std::string, Permission> permissions;
};

using PermissionCatalogue = std::map<std::string, Manifest>;

struct Grant {
  bool local = true;
  std::vector<GlobPattern> windows;
  std::vector<GlobPattern> webviews;
};

// Catalogue built from the component table: "allow-<c>" and "deny-<c>" for
// every command, "_" written as "-"; "core" holds only its default set.
PermissionCatalogue build_permission_catalogue();

// "plugin:window|set_title" for component "core:window" and command "set_title".
std::string command_key(std::string_view component, std::string_view command);

class PermissionAuthority {
 public:
  PermissionAuthority() = default;
  // Compiles `window_pattern` once per allowed key; nothing when it does not compile.
  static std::optional<PermissionAuthority> build(PermissionCatalogue catalogue,
                                                  const std::vector<std::string>& allowed_keys,
                                                  std::string_view window_pattern);

  // True when a local page of the window `window_label` may call `key`.
  bool allows(std::string_view key, std::string_view window_label, bool local) const;

  const std::map<std::string, std::vector<Grant>, std::less<>>& allowed() const { return allowed_; }
  const PermissionCatalogue& catalogue() const { return catalogue_; }

 private:
  PermissionCatalogue catalogue_;
  std::map<std::string, std::vector<Grant>, std::less<>> allowed_;
};

// The refusal of a built-in command that the set does not allow.
std::string not_allowed_text(std::string_view command);

}  // namespace barnlow
