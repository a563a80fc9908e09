#include "shell/desktop_notifications.h"

#include <cstdio>

namespace barnlow {

DesktopNotifications::DesktopNotifications(const char* application_id) {
  app_ = g_application_new(application_id, G_APPLICATION_NON_UNIQUE);
  GError* error = nullptr;
  if (!g_application_register(app_, nullptr, &error)) {
    std::fprintf(stderr, "barnlow: desktop notifications unavailable: %s\n", error->message);
    g_error_free(error);
    g_clear_object(&app_);
  }
}

DesktopNotifications::~DesktopNotifications() { g_clear_object(&app_); }

// GIO hands the body to the desktop's notification server as it is; a server
// of the freedesktop kind that reads markup in bodies would then render tags,
// so for such a server the body is escaped and shows as the plain text it is.
bool DesktopNotifications::server_reads_markup() {
  if (reads_markup_ >= 0) return reads_markup_ == 1;
  reads_markup_ = 0;
  GDBusConnection* bus = g_application_get_dbus_connection(app_);
  if (bus == nullptr) return false;
  auto call = [bus](const char* dest, const char* path, const char* iface, const char* method, GVariant* args,
                    const char* type) {
    return g_dbus_connection_call_sync(bus, dest, path, iface, method, args, G_VARIANT_TYPE(type),
                                       G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
  };
  // GIO prefers the desktop's own notification service, which takes plain text.
  if (GVariant* owner = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "NameHasOwner", g_variant_new("(s)", "org.gtk.Notifications"), "(b)")) {
    gboolean has_owner = FALSE;
    g_variant_get(owner, "(b)", &has_owner);
    g_variant_unref(owner);
    if (has_owner) return false;
  }
  if (GVariant* caps = call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                            "org.freedesktop.Notifications", "GetCapabilities", nullptr, "(as)")) {
    GVariantIter* iter = nullptr;
    const char* cap = nullptr;
    g_variant_get(caps, "(as)", &iter);
    while (g_variant_iter_next(iter, "&s", &cap)) {
      if (g_strcmp0(cap, "body-markup") == 0) reads_markup_ = 1;
    }
    g_variant_iter_free(iter);
    g_variant_unref(caps);
  }
  return reads_markup_ == 1;
}

void DesktopNotifications::show(const DesktopNotification& n) {
  if (app_ == nullptr) return;
  GNotification* notification = g_notification_new(n.title.c_str());
  if (!n.body.empty()) {
    if (server_reads_markup()) {
      gchar* escaped = g_markup_escape_text(n.body.c_str(), -1);
      g_notification_set_body(notification, escaped);
      g_free(escaped);
    } else {
      g_notification_set_body(notification, n.body.c_str());
    }
  }
  g_application_send_notification(app_, ("barnlow-" + n.id).c_str(), notification);
  g_object_unref(notification);
}

void DesktopNotifications::withdraw(const std::string& id) {
  if (app_ != nullptr) g_application_withdraw_notification(app_, ("barnlow-" + id).c_str());
}

}  // namespace barnlow
