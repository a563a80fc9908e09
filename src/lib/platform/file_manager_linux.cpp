#include <gio/gio.h>

#include "lib/platform/platform.h"

namespace barnlow::platform {
namespace fs = std::filesystem;

namespace {

// How long the file manager may take to answer a request to show a file.
constexpr int kShowItemsTimeoutMs = 3000;

std::string file_uri(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  gchar* uri = g_filename_to_uri((ec ? path : absolute).c_str(), nullptr, nullptr);
  if (uri == nullptr) return {};
  std::string text(uri);
  g_free(uri);
  return text;
}

// org.freedesktop.FileManager1.ShowItems on the session bus; true when the file manager took it.
bool ask_file_manager_to_show(const std::string& uri) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  // The shared connection would otherwise end the program when the bus goes away.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  GVariantBuilder uris;
  g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
  g_variant_builder_add(&uris, "s", uri.c_str());
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
      "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, kShowItemsTimeoutMs,
      nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) return false;
  g_variant_unref(reply);
  return true;
}

}  // namespace

Result show_folder(const fs::path& folder) {
  std::string uri = file_uri(folder);
  if (uri.empty()) return Result::failure(Failure::refused, "the folder's path can't be made into a link");
  return launch_uri(uri);
}

Result show_file_selected(const fs::path& file) {
  std::string uri = file_uri(file);
  if (!uri.empty() && ask_file_manager_to_show(uri)) return {};
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec);
  return show_folder((ec ? file : absolute).parent_path());
}

}  // namespace barnlow::platform
