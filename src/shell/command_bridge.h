#pragma once
// The page side's way in: script messages from the main window's top frame,
// checked for this run's token, answered on the main loop.
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

#include "context/app_context.h"
#include "lib/bridge/builtin_commands.h"
#include "lib/commands/command_call.h"

namespace barnlow {

class CommandBridge {
 public:
  CommandBridge(const AppContext& ctx, AppHandle app, ShellServices services, std::string window_label);

  // Registers the handler and the top-frame scripts on the view's content manager; the bridge
  // gives the page `records_token`, with which it asks for the record file's pieces.
  void attach(WebKitWebView* view, const std::string& notification_script, const std::string& records_token);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  void handle(WebKitWebView* view, JSCValue* value, WebKitScriptMessageReply* reply);

  const AppContext& ctx_;
  AppHandle app_;
  BuiltinCommands builtins_;
  std::string window_label_;
  std::string token_;
  WebKitWebView* view_ = nullptr;
};

}  // namespace barnlow
