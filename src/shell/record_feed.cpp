#include "shell/record_feed.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <optional>
#include <vector>

#include "lib/bridge/bridge_message.h"
#include "lib/record/record_file_reader.h"
#include "lib/record/record_pieces.h"
#include "lib/text/os_error.h"
#include "shell/asset_scheme.h"
#include "shell/page_scripts.h"

namespace barnlow {
namespace {

// One piece as read: its texts, or the failure that ended the read.
struct Piece {
  std::vector<PieceText> texts;
  std::string error;
  bool last() const { return texts.empty() || !error.empty(); }
};

// The message "<token>:<piece>" as its token and piece number.
std::optional<std::pair<std::string, unsigned>> parse_ask(const std::string& message) {
  const std::size_t colon = message.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  unsigned piece = 0;
  const char* first = message.data() + colon + 1;
  const char* last = message.data() + message.size();
  const auto [end, failed] = std::from_chars(first, last, piece);
  if (failed != std::errc() || end != last || first == last) return std::nullopt;
  return std::make_pair(message.substr(0, colon), piece);
}

// The text as a string of the script engine, copied at once, so the bytes need not outlive the call.
JSCValue* string_value(JSCContext* context, const std::string& text) {
  GBytes* bytes = g_bytes_new_static(text.data(), text.size());
  JSCValue* value = jsc_value_new_string_from_bytes(context, bytes);
  g_bytes_unref(bytes);
  return value;
}

// One text as the page takes it: lines as a string; an array of records as [text, records]; split
// records as [heads, data, records].
JSCValue* text_value(JSCContext* context, const PieceText& text) {
  if (text.records == 0) return string_value(context, text.text);
  GPtrArray* parts = g_ptr_array_new_full(3, g_object_unref);
  if (!text.heads.empty()) g_ptr_array_add(parts, string_value(context, text.heads));
  g_ptr_array_add(parts, string_value(context, text.text));
  g_ptr_array_add(parts, jsc_value_new_number(context, static_cast<double>(text.records)));
  JSCValue* value = jsc_value_new_array_from_garray(context, parts);
  g_ptr_array_unref(parts);
  return value;
}

// Answers with the piece's texts as an array (empty at the file's end), or its failure.
void answer(WebKitScriptMessageReply* reply, JSCContext* context, const Piece& piece) {
  if (!piece.error.empty()) {
    webkit_script_message_reply_return_error_message(reply, piece.error.c_str());
    return;
  }
  GPtrArray* values = g_ptr_array_new_full(static_cast<guint>(piece.texts.size()), g_object_unref);
  for (const PieceText& text : piece.texts) g_ptr_array_add(values, text_value(context, text));
  JSCValue* array = jsc_value_new_array_from_garray(context, values);
  webkit_script_message_reply_return_value(reply, array);
  g_object_unref(array);
  g_ptr_array_unref(values);
}

void refuse(WebKitScriptMessageReply* reply, const char* why) {
  webkit_script_message_reply_return_error_message(reply, why);
}

}  // namespace

// One read of the record file from its start. The reader is used on the worker only, one piece at
// a time; everything else on the window's main loop. The page may have up to kMostAsked asks in
// turn waiting, so the next piece is on its way to the page while it parses the one in hand.
struct RecordFeed::Read {
  static constexpr std::size_t kMostAsked = 2;
  static constexpr std::size_t kMostReadAhead = 2;

  std::optional<RecordPieceReader> reader;        // opened with the first piece
  unsigned next = 0;                              // the piece the page may ask for next
  bool reading = false;                           // a piece is being read on the worker
  bool done = false;                              // the last piece was sent, or the read was given up
  std::deque<Piece> ready;                        // read ahead, not yet asked for, in turn
  std::deque<WebKitScriptMessageReply*> waiting;  // the page's asks in turn, oldest first
  JSCContext* context = nullptr;

  Piece read_piece() {
    Piece piece;
    if (!reader) {
      RecordFileReader opened = open_record_file_reader();
      if (!opened.ok()) {
        piece.error = opened.error;
        return piece;
      }
      reader.emplace(std::move(opened.file));
    }
    if (const platform::Result read = reader->next(piece.texts); !read.ok()) {
      piece.texts.clear();
      piece.error = "the record file couldn't be read: " + os_error_text(read);
    }
    return piece;
  }

  // Hands `piece` to the page's oldest waiting ask.
  void send(const Piece& piece) {
    WebKitScriptMessageReply* reply = waiting.front();
    waiting.pop_front();
    answer(reply, context, piece);
    webkit_script_message_reply_unref(reply);
    if (piece.last()) end();
  }

  // Ends the read; asks still waiting are told why.
  void end(const char* why = nullptr) {
    done = true;
    ready.clear();
    for (WebKitScriptMessageReply* reply : waiting) {
      refuse(reply, why != nullptr ? why : "the record file's read ended");
      webkit_script_message_reply_unref(reply);
    }
    waiting.clear();
    if (context != nullptr) g_object_unref(std::exchange(context, nullptr));
  }
};

RecordFeed::RecordFeed(PostToWindow post_to_window)
    : post_to_window_(std::move(post_to_window)), token_(new_bridge_token()) {}

RecordFeed::~RecordFeed() {
  if (read_) read_->end("the program is closing");
}

void RecordFeed::attach(WebKitWebView* view) {
  view_ = view;
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kRecordsHandler).c_str(),
                   G_CALLBACK(on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kRecordsHandler, nullptr);
}

gboolean RecordFeed::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer self) {
  static_cast<RecordFeed*>(self)->ask(value, reply);
  return TRUE;
}

void RecordFeed::ask(JSCValue* value, WebKitScriptMessageReply* reply) {
  std::optional<std::pair<std::string, unsigned>> asked;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    asked = parse_ask(text);
    g_free(text);
  }
  const char* uri = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
  if (!asked || !same_token(asked->first, token_) || uri == nullptr || !is_own_address(uri)) {
    std::fprintf(stderr, "barnlow: refused a records call that did not come from the main window's page\n");
    refuse(reply, "call refused: not from the main window's page");
    return;
  }
  if (asked->second == 0) {
    // A page that starts again reads again from the start.
    if (read_) read_->end("the records were asked for again from the start");
    read_ = std::make_shared<Read>();
  }
  if (!read_ || read_->done || read_->waiting.size() >= Read::kMostAsked || asked->second != read_->next) {
    refuse(reply, "the record file's pieces were asked for out of turn");
    return;
  }
  Read& read = *read_;
  read.next++;
  if (read.context == nullptr) read.context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  read.waiting.push_back(webkit_script_message_reply_ref(reply));
  pump(read_, reader_, post_to_window_);
}

void RecordFeed::pump(const std::shared_ptr<Read>& read, const std::shared_ptr<TaskRunner>& runner,
                      const PostToWindow& post) {
  while (!read->done && !read->waiting.empty() && !read->ready.empty()) {
    const Piece piece = std::move(read->ready.front());
    read->ready.pop_front();
    read->send(piece);
  }
  // Read on while the page parses what it has.
  // The last piece read, if any, is still among those ready: once it is sent, the read is done.
  const bool read_all = !read->ready.empty() && read->ready.back().last();
  if (!read->done && !read->reading && !read_all && read->ready.size() < Read::kMostReadAhead) {
    read_on(read, runner, post);
  }
}

void RecordFeed::read_on(const std::shared_ptr<Read>& read, const std::shared_ptr<TaskRunner>& runner,
                         const PostToWindow& post) {
  read->reading = true;
  runner->spawn([read, runner, post] {
    auto piece = std::make_shared<Piece>(read->read_piece());
    post([read, piece, runner, post] {
      read->reading = false;
      if (read->done) return;
      read->ready.push_back(std::move(*piece));
      pump(read, runner, post);
    });
  });
}

}  // namespace barnlow
