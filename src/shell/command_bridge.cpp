/*
 * Carries commands from the page to the program and the answers back. `attach` injects the page
 * scripts and registers the message handler; each message then goes through `on_message` to
 * `handle`, which accepts it only when it parses with this bridge's token and the view shows an
 * address of our own. An accepted call goes to `dispatch_page_call` with an `Answer`, a refused
 * one is answered with a failure at once. Either way the reply text goes through a shared
 * `ReplyChannel`, which hands it to the main loop.
 */
#include "shell/command_bridge.h"

#include <cstdio>

#include "lib/bridge/bridge_message.h"
#include "lib/bridge/page_call.h"
#include "shell/asset_scheme.h"
#include "shell/page_scripts.h"

namespace barnlow {
namespace {

// Holds the page's reply channel until the call is answered; WebKit objects
// are only ever touched on the main loop, whichever thread answers.
class ReplyChannel {
 public:
  // Takes its own reference to both objects, since the answer may come long after the signal
  // handler that received them has returned.
  ReplyChannel(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}
  ReplyChannel(const ReplyChannel&) = delete;
  ReplyChannel& operator=(const ReplyChannel&) = delete;
  ~ReplyChannel() {
    // The last owner may let go on any thread, so the two pointers move to a heap pair and are
    // released from the main context. The lambda must not touch this object, which may be gone by
    // the time it runs.
    auto* parts = new std::pair<WebKitScriptMessageReply*, JSCContext*>(reply_, context_);
    g_main_context_invoke(nullptr, [](gpointer data) -> gboolean {
      auto* p = static_cast<std::pair<WebKitScriptMessageReply*, JSCContext*>*>(data);
      webkit_script_message_reply_unref(p->first);
      g_object_unref(p->second);
      delete p;
      return G_SOURCE_REMOVE;
    }, parts);
  }

  static void send(std::shared_ptr<ReplyChannel> channel, std::string text) {
    // The job holds a share of the channel, so the reply and its context stay alive while the job
    // waits in the queue.
    auto* job = new std::pair<std::shared_ptr<ReplyChannel>, std::string>(std::move(channel), std::move(text));
    g_main_context_invoke(nullptr, [](gpointer data) -> gboolean {
      auto* j = static_cast<std::pair<std::shared_ptr<ReplyChannel>, std::string>*>(data);
      JSCValue* value = jsc_value_new_string(j->first->context_, j->second.c_str());
      webkit_script_message_reply_return_value(j->first->reply_, value);
      g_object_unref(value);
      delete j;
      return G_SOURCE_REMOVE;
    }, job);
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

void add_top_frame_script(WebKitUserContentManager* manager, const std::string& source) {
  // Only our own pages get the bridge (and its token), never a page from elsewhere.
  const std::string own_pages = page_address("*");
  const gchar* const allow_list[] = {own_pages.c_str(), nullptr};
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

}  // namespace

CommandBridge::CommandBridge(const AppContext& ctx, AppHandle app, ShellServices services, std::string window_label)
    : ctx_(ctx),
      app_(std::move(app)),
      builtins_(std::move(services)),
      window_label_(std::move(window_label)),
      token_(new_bridge_token()) {}

void CommandBridge::attach(WebKitWebView* view, const std::string& notification_script,
                           const std::string& records_token) {
  view_ = view;
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  // Scripts run in the order they are added, and the notification script gives up when it finds no
  // `window.hostBridge`, so the bridge script must come first.
  add_top_frame_script(manager, bridge_script(token_, records_token));
  add_top_frame_script(manager, notification_script);
  // Connected before the handler is registered, so no message can arrive unheard. The signal
  // carries a bare `this`, so the bridge must stay alive as long as messages can come.
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kBridgeHandler).c_str(),
                   G_CALLBACK(on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeHandler, nullptr);
}

gboolean CommandBridge::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                   gpointer self) {
  auto* bridge = static_cast<CommandBridge*>(self);
  bridge->handle(bridge->view_, value, reply);
  // TRUE tells WebKit that the reply is taken care of here, even if it is sent later.
  return TRUE;
}

void CommandBridge::handle(WebKitWebView* view, JSCValue* value, WebKitScriptMessageReply* reply) {
  auto channel = std::make_shared<ReplyChannel>(reply, jsc_value_get_context(value));
  Answer answer([channel](const Reply& r) { ReplyChannel::send(channel, reply_text(r)); });

  // Stays empty for a message that isn't a string, which is then refused like one that fails to
  // parse.
  std::optional<BridgeRequest> request;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    request = parse_bridge_message(text, token_);
    g_free(text);
  }
  const char* uri = webkit_web_view_get_uri(view);
  if (!request || uri == nullptr || !is_own_address(uri)) {
    // Not from the bridge of our own top frame (another frame, a forged or stale message).
    std::fprintf(stderr, "barnlow: refused a command call that did not come from the main window's page\n");
    answer.send(Reply::failure("call refused: not from the main window's page"));
  } else {
    dispatch_page_call(ctx_.permissions, builtins_, window_label_,
                       CommandCall{std::move(request->name), std::move(request->args), app_, answer});
  }
}

}  // namespace barnlow
