#pragma once
// Serves the embedded pages to the web view under the program's own scheme.
#include <webkit2/webkit2.h>

#include "context/app_context.h"

namespace barnlow {

inline constexpr const char* kPageScheme = "barnlow";
inline constexpr const char* kPageHost = "app";

// "barnlow://app/<page>"
std::string page_address(std::string_view page);

// True for an address on the program's own origin.
bool is_own_address(std::string_view uri);

// Registers the scheme (secure, CORS-enabled) on `web_context`; `ctx` must outlive it.
void register_page_scheme(WebKitWebContext* web_context, const AppContext& ctx);

}  // namespace barnlow
