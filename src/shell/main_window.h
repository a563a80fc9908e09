/*
 * Declares the window and its start options. The owner constructs it from the application context,
 * may attach more to `view()`, then calls `load_start_page` and `show`. Its signal handlers stay
 * private and reach the object through a pointer handed over at connection.
 */
#pragma once
// The one main window: a GTK window holding the web view of the pages.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <optional>
#include <string>

#include "context/app_context.h"
#include "shell/page_restarts.h"

namespace barnlow {

struct WindowOptions {
  std::optional<std::filesystem::path> website_data;  // persistent storage; nothing = ephemeral
  bool automation = false;                            // let a WebDriver session drive the view
  bool mock_camera = false;                           // WebKit's stand-in camera, for tests only
};

class MainWindow {
 public:
  MainWindow(const AppContext& ctx, const WindowOptions& options);
  ~MainWindow();
  // Not copyable: the connected signals hold this object's address, and a copy would release the
  // view and the context a second time.
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }
  const WindowConfig& config() const { return config_; }

  void load_start_page();
  void show();
  void present();

 private:
  // GObject calls these as plain C functions, so they are static; those that need the window get
  // it from the last argument.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
  static void on_download(WebKitWebContext*, WebKitDownload*, gpointer);
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer);
  static void on_close(WebKitWebView*, gpointer);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer);
  static gboolean on_permission_request(WebKitWebView*, WebKitPermissionRequest*, gpointer);
  static WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession*, gpointer);

  // Held by reference, so the application context must outlive the window.
  const AppContext& ctx_;
  WindowConfig config_;
  // The context and the view are owned references, released in the destructor; `window_` is a
  // toplevel, which GTK itself keeps until it is destroyed.
  WebKitWebContext* web_context_ = nullptr;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  PageRestarts restarts_;
};

}  // namespace barnlow
