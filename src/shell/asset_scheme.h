#pragma once
// Serves the embedded pages to the web view under the program's own scheme.
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "context/app_context.h"

namespace barnlow {

inline constexpr const char* kPageScheme = "barnlow";
inline constexpr const char* kPageHost = "app";

// The page served for a manual page this build doesn't have.
inline constexpr std::string_view kMissingHelpText = "This help page isn't in this build yet.";

// "barnlow://app/<page>"
std::string page_address(std::string_view page);

// True for an address on the program's own origin.
bool is_own_address(std::string_view uri);

// Registers the scheme (secure, CORS-enabled) on `web_context` for the embedded pages.
// `ctx` must outlive it.
void register_page_scheme(WebKitWebContext* web_context, const AppContext& ctx);

// Finishes `request` with `body`, never cached or sniffed; `policy` is its content security
// policy, when it is a page.
void send_page_response(WebKitURISchemeRequest* request, int status, const std::string& type, std::string body,
                        const std::string& policy = {});

}  // namespace barnlow
