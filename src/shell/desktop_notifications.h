#pragma once
// Desktop notifications through GIO's notification service.
#include <gio/gio.h>

#include "lib/bridge/builtin_commands.h"

namespace barnlow {

class DesktopNotifications {
 public:
  // Registers the application with GIO (a session bus is used when there is one).
  explicit DesktopNotifications(const char* application_id);
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  void show(const DesktopNotification& n);
  void withdraw(const std::string& id);

 private:
  bool server_reads_markup();
  GApplication* app_ = nullptr;
  int reads_markup_ = -1;  // unknown until the first notification
};

}  // namespace barnlow
