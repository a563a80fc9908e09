/*
 * Passes text work to GLib and fnmatch and answers ordinary std::string values. Strings that GLib
 * allocates go through take_glib_text, which copies and frees them.
 */
#include "lib/platform/system_text.h"

#include <fnmatch.h>
#include <glib.h>

namespace barnlow::platform {
namespace {

// Takes over a string GLib allocated.
std::string take_glib_text(gchar* text) {
  std::string out(text);
  g_free(text);
  return out;
}

}  // namespace

std::string make_valid_utf8(std::string_view bytes) {
  return take_glib_text(g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size())));
}

std::string base64_encode(std::string_view bytes) {
  // Empty input is answered here, so a view with a null data pointer doesn't reach GLib.
  if (bytes.empty()) return {};
  return take_glib_text(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
}

std::string sha256_base64(std::string_view bytes) {
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(sum, reinterpret_cast<const guchar*>(bytes.data()), static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  gsize length = sizeof digest;
  // length goes in as the buffer's size and comes back as the digest's, 32 bytes, which the base64
  // call then uses.
  g_checksum_get_digest(sum, digest, &length);
  g_checksum_free(sum);
  return take_glib_text(g_base64_encode(digest, length));
}

bool matches_glob(const std::string& pattern, const std::string& text) {
  return ::fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

}  // namespace barnlow::platform
