#include "shell/record_feed.h"

#include <gio/gunixinputstream.h>
#include <libsoup/soup.h>

#include "lib/bridge/bridge_message.h"
#include "lib/record/record_file_reader.h"
#include "shell/asset_scheme.h"

namespace barnlow {
namespace {

constexpr std::string_view kFeedFolder = "/.records/";
// The type the page looks for to unpack the record text.
constexpr std::string_view kPackedRecordsType = "application/gzip";
// Packing level: on a generated farm of 400,000 records, level 5 packs 7.3-fold against 5.8-fold
// at level 1 (a fifth fewer pieces for WebKit to carry) for about 40% more packing work; level 6
// saves only 2% more bytes for a further 40%.
constexpr int kPackingLevel = 5;

// True when the request comes from the view's own page, which alone was given the address.
bool from_own_page(WebKitURISchemeRequest* request) {
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const char* page = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  return page != nullptr && is_own_address(page) && g_strcmp0(method, "GET") == 0;
}

}  // namespace

RecordFeed::RecordFeed() : token_(new_bridge_token()) {}

std::string RecordFeed::address() const { return page_address(std::string(kFeedFolder.substr(1)) + token_); }

bool RecordFeed::claims(std::string_view path) { return path.starts_with(kFeedFolder); }

void RecordFeed::serve(WebKitURISchemeRequest* request, std::string_view path) const {
  if (!from_own_page(request) || !same_token(path.substr(kFeedFolder.size()), token_)) {
    send_page_response(request, 404, "text/plain; charset=utf-8", "not found");
    return;
  }
  RecordFileReader reader = open_record_file_reader();
  if (!reader.ok()) {
    send_page_response(request, 500, "text/plain; charset=utf-8", reader.error);
    return;
  }
  if (!reader.file.is_open()) {
    send_page_response(request, 200, "text/plain; charset=utf-8", "");
    return;
  }
  // Read by WebKit as the page takes it; the length is left open, so a file that
  // changes meanwhile is read to its end rather than cut. Packed with gzip on the way:
  // WebKit carries a scheme's answer in pieces of 8 KiB, and each piece costs both
  // processes about the same whatever it holds, so the fewer pieces the sooner the
  // records are in. The packing runs on a worker thread, well ahead of what WebKit takes.
  GInputStream* file = g_unix_input_stream_new(reader.file.release(), TRUE);
  GZlibCompressor* packer = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, kPackingLevel);
  GInputStream* stream = g_converter_input_stream_new(file, G_CONVERTER(packer));
  g_object_unref(packer);
  g_object_unref(file);
  send_page_stream(request, 200, std::string(kPackedRecordsType), stream, -1);
  g_object_unref(stream);
}

}  // namespace barnlow
