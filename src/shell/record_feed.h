#pragma once
// The record file, handed to the main window's page in pieces of whole lines: the page asks for
// piece 0, 1, 2… through a script message of its own, two asks ahead, and parses each while the
// next is on its way and the one after is read on a worker thread. The host never holds the file
// whole, and the page gets text it parses as it stands, with no unpacking or decoding of its own.
// The messages carry a token made for this run, which only the bridge in the main window's top
// frame is given.
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

#include "diag/post_to_window.h"
#include "lib/task_runner.h"

namespace barnlow {

class RecordFeed {
 public:
  explicit RecordFeed(PostToWindow post_to_window);
  ~RecordFeed();
  RecordFeed(const RecordFeed&) = delete;
  RecordFeed& operator=(const RecordFeed&) = delete;

  // The token the page's messages carry.
  const std::string& token() const { return token_; }

  // Registers the feed's message handler on the view's content manager.
  void attach(WebKitWebView* view);

  struct Read;

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  void ask(JSCValue* value, WebKitScriptMessageReply* reply);
  // Answers the page's waiting asks with the pieces read, in turn, and reads on when there is room.
  static void pump(const std::shared_ptr<Read>& read, const std::shared_ptr<TaskRunner>& runner,
                   const PostToWindow& post);
  // Reads the next piece on the worker; it goes to the page's oldest waiting ask, else it is kept.
  static void read_on(const std::shared_ptr<Read>& read, const std::shared_ptr<TaskRunner>& runner,
                      const PostToWindow& post);

  PostToWindow post_to_window_;
  std::string token_;
  WebKitWebView* view_ = nullptr;
  std::shared_ptr<Read> read_;  // the read under way, if any
  std::shared_ptr<TaskRunner> reader_ = std::make_shared<TaskRunner>(1);
};

}  // namespace barnlow
