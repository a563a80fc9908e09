/*
 * Serves the program's pages to the web view under its own URI scheme. A request is parsed, its
 * host checked and its path resolved to an asset, whose bytes go out as a memory stream with a
 * content type and, for HTML, a security policy. A help page that is absent gets a small built-in
 * page with status 404; other misses end as a load error. The helpers for addresses use the same
 * scheme and host, so they agree with what is served.
 */
#include "shell/asset_scheme.h"

#include <libsoup/soup.h>

namespace barnlow {
namespace {


void finish_not_found(WebKitURISchemeRequest* request) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
  // WebKit does not take over the error, so it is freed here.
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

std::string missing_help_page() {
  return std::string("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Barnlow help</title></head>"
                     "<body style=\"font-family: sans-serif; margin: 2em; background: #17110e; color: #f1e6d6\"><p>") +
         std::string(kMissingHelpText) + "</p></body></html>";
}

void serve(WebKitURISchemeRequest* request, gpointer data) {
  const auto* ctx = static_cast<const AppContext*>(data);
  GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_NONE, nullptr);
  // An address that cannot be parsed and one with a foreign host end the same way, but only the
  // latter has a URI to release.
  if (uri == nullptr || g_strcmp0(g_uri_get_host(uri), kPageHost) != 0) {
    if (uri != nullptr) g_uri_unref(uri);
    finish_not_found(request);
    return;
  }
  // Copied into a string because the path belongs to the URI released next.
  std::string path = g_uri_get_path(uri);
  g_uri_unref(uri);
  if (path.empty()) path = "/";

  auto key = ctx->assets.resolve(path);
  std::optional<std::string> bytes = key ? ctx->assets.get(*key) : std::nullopt;
  if (!bytes) {
    if (is_manual_path(path)) {
      // This page is built in code and is no asset, so there are no hashes to hand to the policy.
      send_page_response(request, 404, content_type_for(".html"), missing_help_page(),
                         compose_policy_header(ctx->config.security, {}));
    } else {
      finish_not_found(request);
    }
    return;
  }
  const std::string type = content_type_for(*key);
  std::string policy;
  // Other types leave the policy empty, and an empty policy sends no header.
  if (type.starts_with("text/html")) policy = compose_policy_header(ctx->config.security, ctx->assets.hashes_for(*key));
  send_page_response(request, 200, type, std::move(*bytes), policy);
}

// Finishes `request` with the body read from `stream` (`length` bytes).
void send_page_stream(WebKitURISchemeRequest* request, int status, const std::string& type, GInputStream* stream,
                      gint64 length, const std::string& policy) {
  // The response holds its own reference to the stream; the caller still releases the one it has.
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  if (!policy.empty()) soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

}  // namespace

void send_page_response(WebKitURISchemeRequest* request, int status, const std::string& type, std::string body,
                        const std::string& policy) {
  // Read before the move below, which leaves body without its content.
  const gsize size = body.size();
  auto* owned = new std::string(std::move(body));
  // The bytes are not copied: the string lives on the heap until the last reference to them goes,
  // and the free function then deletes it. This matters because WebKit may still be reading after
  // this function returns.
  GBytes* bytes = g_bytes_new_with_free_func(owned->data(), owned->size(),
                                             [](gpointer p) { delete static_cast<std::string*>(p); }, owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream keeps its own reference, so the data stays alive.
  g_bytes_unref(bytes);
  send_page_stream(request, status, type, stream, static_cast<gint64>(size), policy);
  g_object_unref(stream);
}

std::string page_address(std::string_view page) {
  std::string address = std::string(kPageScheme) + "://" + kPageHost + "/";
  address.append(page);
  return address;
}

bool is_own_address(std::string_view uri) {
  // The origin ends in "/", so an address whose host merely begins with the page host does not
  // match.
  const std::string origin = page_address("");
  return uri.substr(0, origin.size()) == origin;
}

void register_page_scheme(WebKitWebContext* web_context, const AppContext& ctx) {
  // The context is passed as a bare pointer with no destroy function, so it must outlive the
  // requests that serve handles.
  webkit_web_context_register_uri_scheme(web_context, kPageScheme, serve, const_cast<AppContext*>(&ctx), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  // Lets WebKit treat the pages as a secure origin, as it does https.
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
}

}  // namespace barnlow
