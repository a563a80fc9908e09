/*
 * Starts the program in a fixed order: GTK and the drawing mode first, then the claim on the data
 * folder, and only then the window, its bridges and the setup step, before the main loop takes
 * over. A launch that hands over or finds a holder not answering returns before it builds a
 * window. The objects live on this function's stack and refer to one another, so the order of
 * their declarations is also the order, reversed, in which they are torn down.
 */
#include "shell/run.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <source_location>
#include <string>

#include "context/context_thread.h"
#include "diag/diagnostic_log.h"
#include "lib/data_folder.h"
#include "lib/setup/setup_step.h"
#include "lib/task_runner.h"
#include "shell/command_bridge.h"
#include "shell/desktop_notifications.h"
#include "shell/embedded_assets.h"
#include "shell/main_window.h"
#include "shell/page_scripts.h"
#include "shell/record_feed.h"
#include "shell/render_mode.h"
#include "shell/single_instance.h"

namespace barnlow {
namespace {

// The default argument is evaluated at the call, so the message names the caller's line. _Exit
// runs no destructors or exit handlers.
[[noreturn]] void stop(const std::string& message, std::source_location where = std::source_location::current()) {
  std::fprintf(stderr, "barnlow: %s (at %s:%u)\n", message.c_str(), where.file_name(), where.line());
  std::fflush(stderr);
  std::_Exit(kStartFailureExitCode);
}

// Matches whole arguments, so "--automation=1" does not count as "--automation".
bool has_flag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0) return true;
  }
  return false;
}

// Runs `task` on the window thread's main loop at default priority.
void post_to_window(std::function<void()> task) {
  // GLib carries only a pointer, so the task moves to the heap. It runs once, and the destroy
  // callback frees it even if the source is removed before running.
  auto* job = new std::function<void()>(std::move(task));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      job, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

int run(int argc, char** argv) {
  // The notification service's page script, told that it may show at once.
  const std::string notification_script = with_windows_switch(notification_page_script_template(), "true");

  AppContext ctx = create_app_context(embedded_asset_set());

  // GTK takes the options it knows out of argc and argv, so the flag checks further down see what
  // is left.
  if (!gtk_init_check(&argc, &argv)) stop("error while running Barnlow: cannot open display");
  choose_render_mode();

  const auto data_folder = data_folder_location();
  SingleInstance instance(data_folder ? data_folder->string() : std::string());
  // Null until the window is ready; a later launch that calls while it is null has nothing to
  // bring forward.
  MainWindow* shown = nullptr;
  switch (instance.hand_over_or_claim([&shown] {
    if (shown != nullptr) shown->present();
  })) {
    case SingleInstance::Launch::HandedOver:
      std::fprintf(stderr, "barnlow: already running for this data folder; its window was asked to come forward\n");
      return 0;
    case SingleInstance::Launch::HolderNotAnswering:
      // Running beside it would make two writers of one data folder.
      std::fprintf(stderr,
                   "barnlow: already running for this data folder but not answering; close it and start Barnlow again\n");
      return 1;
    case SingleInstance::Launch::Run:
      break;
  }
  if (!instance.unguarded_reason().empty()) std::fprintf(stderr, "barnlow: %s\n", instance.unguarded_reason().c_str());

  WindowOptions options;
  if (data_folder) options.website_data = *data_folder / "webview";
  options.automation = has_flag(argc, argv, "--automation");
  // The mock camera needs both flags; alone, --mock-camera does nothing.
  options.mock_camera = options.automation && has_flag(argc, argv, "--mock-camera");
  RecordFeed records(post_to_window);

  DesktopNotifications notifications(kIdentifier);
  AppHandle handle{std::make_shared<TaskRunner>(), std::make_shared<TaskRunner>(1)};
  MainWindow window(ctx, options);
  // These callbacks hold references to the window and the notifications, so both are declared
  // before the bridge that keeps the callbacks.
  ShellServices services;
  services.window_title = [&window] { return std::string(gtk_window_get_title(window.window())); };
  services.show_notification = [&notifications](const DesktopNotification& n) { notifications.show(n); };
  services.withdraw_notification = [&notifications](const std::string& id) { notifications.withdraw(id); };
  CommandBridge bridge(ctx, handle, std::move(services), window.config().label);
  bridge.attach(window.view(), notification_script, records.token());
  records.attach(window.view());

  // The setup step absorbs its own failures; whatever escapes it must not keep the window shut.
  try {
    setup_step(SetupEnv{post_to_window, diag::Clock::system(), handle.files});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "barnlow: setup step: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "barnlow: setup step failed\n");
  }

  // Told to stderr above already; the log gets it only now, after the setup step has run.
  if (!instance.unguarded_reason().empty()) diag::process_log().post_line(instance.unguarded_reason());

  // Loaded after both attach calls, so the start page finds the bridge and the record handler in
  // place.
  window.load_start_page();
  window.show();
  shown = &window;
  gtk_main();
  shown = nullptr;
  return 0;
}

}  // namespace barnlow
