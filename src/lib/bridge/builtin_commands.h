#pragma once
// The shell's own commands that the pages use: app information, the window's
// title, component listeners, resources and the notification service.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/commands/command_call.h"

namespace barnlow {

struct DesktopNotification {
  std::string id, title, body;
};

// What the built-in commands need of the running shell.
struct ShellServices {
  std::function<std::string()> window_title;
  std::function<void(const DesktopNotification&)> show_notification;
  std::function<void(const std::string& id)> withdraw_notification;
};

class BuiltinCommands {
 public:
  explicit BuiltinCommands(ShellServices services) : services_(std::move(services)) {}

  // The answer of a built-in command, or nothing when the shell has no such command.
  std::optional<Reply> answer(std::string_view key, const nlohmann::json& args);

 private:
  Reply notify(std::string_view command, const nlohmann::json& options);
  Reply cancel(std::string_view command, const nlohmann::json& args);
  Reply listener(std::string_view command, const nlohmann::json& args, bool add);
  nlohmann::json active_list() const;

  ShellServices services_;
  std::map<std::string, DesktopNotification> active_;
  std::set<std::pair<std::string, std::string>> listeners_;  // (event, handler)
  unsigned long next_id_ = 1;
};

}  // namespace barnlow
