/*
 * Grants a request only if it is for user media, asks for video alone and comes while the view
 * shows our own origin; everything else is refused with a note naming what was asked and by which
 * page.
 */
#include "shell/media_permission.h"

#include "shell/asset_scheme.h"

namespace barnlow {
namespace {

std::string what_of(const PermissionAsk& ask) {
  if (ask.kind != kUserMediaRequest) return std::string(ask.kind.empty() ? "an unknown request" : ask.kind);
  // The screen is named first, whatever other devices are asked for with it.
  if (ask.display) return "the screen";
  if (ask.video && ask.audio) return "the camera and the microphone";
  if (ask.audio) return "the microphone";
  if (ask.video) return "the camera";
  return "a media device";
}

}  // namespace

PermissionAnswer decide_permission(const PermissionAsk& ask, std::string_view page_uri) {
  const bool camera_only = ask.kind == kUserMediaRequest && ask.video && !ask.audio && !ask.display;
  if (camera_only && is_own_address(page_uri)) return {true, {}};
  const std::string page = page_uri.empty() ? std::string("(no page)") : std::string(page_uri);
  return {false, "barnlow: refused " + what_of(ask) + " for " + page};
}

}  // namespace barnlow
