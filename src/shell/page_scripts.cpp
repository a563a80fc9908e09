/*
 * Holds the scripts injected into the pages and fills in their placeholders. The bridge script
 * defines `window.hostBridge`, whose `invoke` posts a JSON text with the token, the command name
 * and the arguments, then parses the reply into a value or a thrown error. The notification script
 * builds its `Notification` class on that `invoke`, so it needs the bridge script to have run
 * before it. Both leave the page alone when what they depend on is absent.
 */
#include "shell/page_scripts.h"

namespace barnlow {
namespace {

// This one and the next stand inside single quotes in the script, so the text put in their place
// must contain no quote, backslash or line break.
constexpr std::string_view kTokenPlaceholder = "__BRIDGE_TOKEN__";
constexpr std::string_view kRecordsPlaceholder = "__RECORDS_TOKEN__";
// Stands bare in the script, so its replacement is read as a JavaScript expression, such as `true`
// or `false`.
constexpr std::string_view kWindowsPlaceholder = "__IS_WINDOWS__";

// Captures what it needs before any page script runs, so a page can't swap
// JSON or postMessage under it; the envelope is joined as text so no toJSON
// hook ever sees the token.
constexpr std::string_view kBridgeScript = R"JS((() => {
  'use strict';
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.barnlow;
  if (!channel || window.top !== window) return;
  const post = channel.postMessage.bind(channel);
  const recordsChannel = handlers.barnlowRecords;
  const postRecords = recordsChannel && recordsChannel.postMessage.bind(recordsChannel);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const token = '__BRIDGE_TOKEN__';
  const recordsToken = '__RECORDS_TOKEN__';
  function invoke(name, args) {
    let text;
    try {
      const record = args === undefined || args === null ? '{}' : stringify(args);
      text = '{"t":"' + token + '","n":' + stringify(String(name)) + ',"a":' + (record === undefined ? '{}' : record) + '}';
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return post(text).then((reply) => {
      const answer = parse(reply);
      if (answer.ok) return answer.value;
      throw answer.error;
    }, (e) => {
      throw String(e && e.message ? e.message : e);
    });
  }
  // Piece `piece` of the record file: an array of texts of whole lines, none past the end.
  function readRecords(piece) {
    return postRecords(recordsToken + ':' + (piece >>> 0)).catch((e) => {
      throw String(e && e.message ? e.message : e);
    });
  }
  Object.defineProperty(window, 'hostBridge', {
    value: Object.freeze(recordsToken && postRecords ? { invoke, readRecords } : { invoke }),
    enumerable: true, writable: false, configurable: false,
  });
})();
)JS";

// The desktop notification service's page script: the standard Notification
// object of the pages, answered by the service's commands.
constexpr std::string_view kNotificationScript = R"JS((() => {
  'use strict';
  const bridge = window.hostBridge;
  if (!bridge) return;
  const isWindows = __IS_WINDOWS__;
  let permission = isWindows ? 'granted' : 'default';
  class Notification {
    constructor(title, options) {
      const opts = options || {};
      this.title = String(title);
      this.body = opts.body === undefined ? '' : String(opts.body);
      bridge.invoke('plugin:notification|notify', { options: { title: this.title, body: this.body } }).catch(() => {});
    }
    static get permission() { return permission; }
    static requestPermission(callback) {
      return bridge.invoke('plugin:notification|request_permission').then((state) => {
        permission = state;
        if (typeof callback === 'function') callback(state);
        return state;
      });
    }
    close() {}
  }
  if (!isWindows) {
    bridge.invoke('plugin:notification|is_permission_granted').then((granted) => {
      if (granted) permission = 'granted';
    }, () => {});
  }
  Object.defineProperty(window, 'Notification', { value: Notification, writable: true, configurable: true });
})();
)JS";

// Copies the text between hits and puts `to` in place of each: with "a--b", "--" and "+", the hit
// at 1 yields "a+", the search goes on from 3 and the tail "b" gives "a+b". Inserted text isn't
// searched again. `from` must not be empty, or the position would never advance.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
    out.append(text.substr(pos, hit - pos)).append(to);
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace

// The token goes in first and the records token into that result. With an empty `records_token`
// the script offers `invoke` alone, without `readRecords`.
std::string bridge_script(std::string_view token, std::string_view records_token) {
  // Both are made by the program (hex digits), never by a page.
  return replace_all(replace_all(kBridgeScript, kTokenPlaceholder, token), kRecordsPlaceholder, records_token);
}

// Still contains the Windows placeholder; it has to go through `with_windows_switch` before it can
// run as a script.
std::string_view notification_page_script_template() { return kNotificationScript; }

std::string with_windows_switch(std::string_view script, std::string_view value) {
  return replace_all(script, kWindowsPlaceholder, value);
}

}  // namespace barnlow
