/*
 * Answers the shell's own commands by key and keeps the state behind them: active notifications by
 * id, registered listeners and the counter for generated ids. App, window and resource keys are
 * compared whole, while notification commands lose their prefix before a handler is chosen.
 * Notifications reach the desktop through the callbacks in services_, and an unset callback is
 * skipped. The state has no lock, so calls on one object must not overlap.
 */
#include "lib/bridge/builtin_commands.h"

#include "context/app_context.h"
#include "lib/commands/arguments.h"

namespace barnlow {
namespace {

using json = nlohmann::json;

// A notification id as the pages send it: a number or a text.
std::optional<std::string> id_text(const json& value) {
  // Whole numbers become decimal text, so 7 and "7" name the same notification. A fraction, a
  // boolean or null gives nothing.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

std::string type_name(const json& value) { return value.type_name(); }

}  // namespace

std::optional<Reply> BuiltinCommands::answer(std::string_view key, const json& args) {
  if (key == "plugin:app|version") return Reply::success(kVersion);
  if (key == "plugin:app|name") return Reply::success(kProductName);
  if (key == "plugin:app|identifier") return Reply::success(kIdentifier);
  if (key == "plugin:window|title") {
    return Reply::success(services_.window_title ? services_.window_title() : std::string());
  }
  if (key == "plugin:resources|close") return Reply::success();  // the shell hands out no resources
  // Both components share one listener set, and the key is passed on only for error texts.
  if (key == "plugin:app|register_listener" || key == "plugin:notification|register_listener") {
    return listener(key, args, true);
  }
  if (key == "plugin:app|remove_listener" || key == "plugin:notification|remove_listener") {
    return listener(key, args, false);
  }

  constexpr std::string_view notification = "plugin:notification|";
  // Any other key ends here with nothing, which tells the caller that the command is unknown. For
  // a match the prefix is cut off, so "plugin:notification|cancel" goes on as "cancel".
  if (key.substr(0, notification.size()) != notification) return std::nullopt;
  std::string_view command = key.substr(notification.size());
  if (command == "is_permission_granted") return Reply::success(true);
  if (command == "request_permission" || command == "permission_state" || command == "check_permissions") {
    return Reply::success("granted");
  }
  if (command == "notify" || command == "show") {
    auto options = args.find("options");
    if (options == args.end()) {
      return Reply::failure(argument_error(command, "options", "command " + std::string(command) +
                                                                 " missing required key options"));
    }
    return notify(command, *options);
  }
  if (command == "batch") {
    auto list = args.find("notifications");
    if (list == args.end() || !list->is_array()) {
      return Reply::failure(argument_error(command, "notifications", "expected a list of notifications"));
    }
    // The first refused record ends the batch with its error. Records before it have already been
    // shown and stay active; those after it are not looked at.
    for (const json& options : *list) {
      Reply r = notify(command, options);
      if (!r.ok) return r;
    }
    return Reply::success();
  }
  if (command == "cancel" || command == "remove_active") return cancel(command, args);
  if (command == "get_active") return Reply::success(active_list());
  if (command == "get_pending" || command == "list_channels") return Reply::success(json::array());
  if (command == "register_action_types" || command == "create_channel" || command == "delete_channel") {
    return Reply::success();  // actions and channels have no meaning on the desktop
  }
  return std::nullopt;
}

Reply BuiltinCommands::notify(std::string_view command, const json& options) {
  if (!options.is_object()) {
    return Reply::failure(argument_error(command, "options", "invalid type: " + type_name(options) +
                                                              ", expected a notification record"));
  }
  DesktopNotification n;
  // A missing or null id gets a generated one: "n1", then "n2" and so on. The number is used up
  // even if a later field is refused.
  if (auto id = options.find("id"); id != options.end() && !id->is_null()) {
    auto text = id_text(*id);
    if (!text) return Reply::failure(argument_error(command, "options", "id must be a number or a text"));
    n.id = *text;
  } else {
    n.id = "n" + std::to_string(next_id_++);
  }
  // A missing or null title or body stays empty text. Any other type that is not a string refuses
  // the whole record, before anything is shown.
  for (auto [field, target] : {std::pair{"title", &n.title}, std::pair{"body", &n.body}}) {
    auto value = options.find(field);
    if (value == options.end() || value->is_null()) continue;
    if (!value->is_string()) {
      return Reply::failure(argument_error(command, "options", std::string(field) + " must be a text"));
    }
    *target = value->get<std::string>();
  }
  if (services_.show_notification) services_.show_notification(n);
  // Storing by id means a second notification with the same id replaces the first in the active
  // list.
  active_[n.id] = n;
  return Reply::success();
}

Reply BuiltinCommands::cancel(std::string_view command, const json& args) {
  auto list = args.find("notifications");
  if (list == args.end() || !list->is_array()) {
    return Reply::failure(argument_error(command, "notifications", "expected a list of notification ids"));
  }
  for (const json& item : *list) {
    // An item may be a bare id or a record that holds one, so 5, "5" and {"id": 5} all cancel the
    // same notification.
    auto id = id_text(item.is_object() && item.contains("id") ? item["id"] : item);
    if (!id) return Reply::failure(argument_error(command, "notifications", "ids must be numbers or texts"));
    // The withdrawal is requested even for an id that is not in active_, and erasing an unknown id
    // does nothing, so cancelling twice still succeeds. A bad item stops the loop, but the ids
    // before it are already gone.
    if (services_.withdraw_notification) services_.withdraw_notification(*id);
    active_.erase(*id);
  }
  return Reply::success();
}

Reply BuiltinCommands::listener(std::string_view command, const json& args, bool add) {
  auto event = args.find("event");
  if (event == args.end() || !event->is_string()) {
    return Reply::failure(argument_error(command, "event", "expected the event's name as a text"));
  }
  std::string handler;
  // A handler that is missing or not an id becomes empty text. Adding and removing build the pair
  // the same way, so a removal finds what a registration with the same values stored.
  if (auto h = args.find("handler"); h != args.end()) handler = id_text(*h).value_or("");
  if (add) {
    // The set keeps one copy of an equal pair, so one removal undoes repeated registrations.
    listeners_.emplace(event->get<std::string>(), handler);
  } else {
    listeners_.erase({event->get<std::string>(), handler});
  }
  return Reply::success();
}

json BuiltinCommands::active_list() const {
  json list = json::array();
  // The map orders ids as text, so "10" is listed before "9".
  for (const auto& [id, n] : active_) list.push_back({{"id", id}, {"title", n.title}, {"body", n.body}});
  return list;
}

}  // namespace barnlow
