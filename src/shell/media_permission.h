#pragma once
// Which of the page's permission requests the window grants: the camera (pictures only) for the
// program's own page, nothing else.
#include <string>
#include <string_view>

namespace barnlow {

struct PermissionAsk {
  std::string_view kind;  // the request's type name, e.g. "WebKitUserMediaPermissionRequest"
  bool video = false;     // for a user-media request: a camera,
  bool audio = false;     // a microphone,
  bool display = false;   // or the screen
};

struct PermissionAnswer {
  bool grant = false;
  std::string note;  // a diagnostic line for a refusal; empty when granted
};

inline constexpr std::string_view kUserMediaRequest = "WebKitUserMediaPermissionRequest";

// `page_uri` is the address the view shows when the request arrives (empty when none).
PermissionAnswer decide_permission(const PermissionAsk& ask, std::string_view page_uri);

}  // namespace barnlow
