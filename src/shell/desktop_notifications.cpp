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

void DesktopNotifications::show(const DesktopNotification& n) {
  if (app_ == nullptr) return;
  GNotification* notification = g_notification_new(n.title.c_str());
  g_notification_set_body(notification, n.body.empty() ? nullptr : n.body.c_str());  // plain text
  g_application_send_notification(app_, ("barnlow-" + n.id).c_str(), notification);
  g_object_unref(notification);
}

void DesktopNotifications::withdraw(const std::string& id) {
  if (app_ != nullptr) g_application_withdraw_notification(app_, ("barnlow-" + id).c_str());
}

}  // namespace barnlow
