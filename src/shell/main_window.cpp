/*
 * Builds the web context, the view and the GTK window around it, and answers the view's signals.
 * The constructor sets up the page scheme, the settings and the handlers before anything loads;
 * `load_start_page` and `show` come after it. Policy handlers limit where frames may go and turn
 * away new windows and downloads, while `on_load_changed` brings a strayed top frame back to the
 * start page. When the web process dies, `restarts_` decides which form of the start page is
 * loaded next. The handlers get the window as their user data, so it must not move or die before
 * the signals stop.
 */
#include "shell/main_window.h"

#include <cstdio>

#include "diag/clock.h"
#include "diag/diagnostic_log.h"
#include "shell/asset_scheme.h"
#include "shell/loopback_relay_certificate.h"
#include "shell/media_permission.h"

namespace barnlow {
namespace {

// Scales channels from 0..255 to the 0..1 that GDK expects: 255 becomes 1.0 and 51 becomes 0.2.
GdkRGBA to_gdk(const Rgba& c) { return GdkRGBA{c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0}; }

// The caller owns the returned manager. With a storage path the cache goes in a `cache` folder
// beneath it; without one nothing is written to disk.
WebKitWebsiteDataManager* data_manager(const WindowOptions& options) {
  if (!options.website_data) return webkit_website_data_manager_new_ephemeral();
  const std::string base = options.website_data->string();
  const std::string cache = (*options.website_data / "cache").string();
  return webkit_website_data_manager_new("base-data-directory", base.c_str(), "base-cache-directory",
                                         cache.c_str(), nullptr);
}

// Frames may show the maker's web host (the policy's frame-src); nothing else leaves our origin.
bool frame_address_allowed(std::string_view uri) {
  if (is_own_address(uri) || uri == "about:blank" || uri == "about:srcdoc") return true;
  for (std::string host : {std::string(kMakerWebHost), std::string("www.") + kMakerWebHost}) {
    // The closing slash makes the prefix cover the whole host: an address whose host merely begins
    // with the permitted name has another character in that place and doesn't match.
    std::string origin = "https://" + host + "/";
    if (uri.substr(0, origin.size()) == origin) return true;
  }
  return false;
}

}  // namespace

// Takes the first configured window, so the configuration must hold at least one.
MainWindow::MainWindow(const AppContext& ctx, const WindowOptions& options)
    : ctx_(ctx), config_(ctx.config.windows.front()), restarts_(diag::Clock::system().mono_ms) {
  WebKitWebsiteDataManager* manager = data_manager(options);
  web_context_ = webkit_web_context_new_with_website_data_manager(manager);
  // The context holds its own reference to the manager, so ours can go.
  g_object_unref(manager);
  // The scheme has to be known to the context before the view loads its first page, which is
  // addressed through it.
  register_page_scheme(web_context_, ctx_);
  allow_loopback_relay_certificate(web_context_);
  g_signal_connect(web_context_, "download-started", G_CALLBACK(on_download), this);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(web_context_, TRUE);
    g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
  }

  WebKitSettings* settings = webkit_settings_new_with_settings(
      "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
      "allow-file-access-from-file-urls", FALSE, "allow-universal-access-from-file-urls", FALSE,
      "enable-javascript", TRUE, "enable-media-stream", TRUE, "enable-mock-capture-devices",
      options.mock_camera ? TRUE : FALSE, nullptr);
  // The context and the automation flag can only be given while the view is being constructed,
  // hence `g_object_new` with properties instead of setters afterwards.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "settings", settings,
                                       "is-controlled-by-automation", options.automation ? TRUE : FALSE,
                                       nullptr));
  g_object_unref(settings);
  // A new widget's reference is floating. Sinking it makes it ours, so `view_` stays valid even
  // after the window that contains it is destroyed; the destructor gives it back.
  g_object_ref_sink(view_);
  const GdkRGBA background = to_gdk(config_.background);
  webkit_web_view_set_background_color(view_, &background);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "close", G_CALLBACK(on_close), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(on_permission_request), this);

  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, config_.title.c_str());
  gtk_window_set_default_size(window_, static_cast<gint>(config_.width), static_cast<gint>(config_.height));
  GdkGeometry hints{};
  hints.min_width = static_cast<gint>(config_.min_width);
  hints.min_height = static_cast<gint>(config_.min_height);
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window_, config_.resizable);
  gtk_window_set_decorated(window_, config_.decorations);
  GtkCssProvider* css = gtk_css_provider_new();
  // The finished rule takes 37 characters and its end mark, with two hex digits for each colour
  // channel, so it fits. Alpha is left out: the window behind the view is opaque.
  char rule[64];
  std::snprintf(rule, sizeof rule, "window { background-color: #%02x%02x%02x; }", config_.background.r,
                config_.background.g, config_.background.b);
  gtk_css_provider_load_from_data(css, rule, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window_)), GTK_STYLE_PROVIDER(css),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  // Closing the window ends the GTK main loop, and with it the program's run.
  g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
}

MainWindow::~MainWindow() {
  g_clear_object(&view_);
  g_clear_object(&web_context_);
}

void MainWindow::load_start_page() { webkit_web_view_load_uri(view_, page_address(config_.page).c_str()); }

void MainWindow::show() {
  gtk_widget_show_all(GTK_WIDGET(window_));
  // Without `focus` the window is shown but doesn't ask the desktop to bring it forward.
  if (config_.focus) gtk_window_present(window_);
}

void MainWindow::present() { gtk_window_present(window_); }

gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                      gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      // This is asked for the top frame and for inner frames alike, so the maker's host passes
      // here for both; `on_load_changed` is what turns the top frame back.
      if (uri != nullptr && frame_address_allowed(uri)) {
        webkit_policy_decision_use(decision);
      } else {
        std::fprintf(stderr, "barnlow: refused navigation to %s\n", uri != nullptr ? uri : "(none)");
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    // Links and scripts that ask for a new window get none, wherever they point.
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
        webkit_policy_decision_ignore(decision);  // would be a download
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
    default:
      // FALSE leaves a kind of decision not handled above to WebKit's own default.
      return FALSE;
  }
}

void MainWindow::on_download(WebKitWebContext*, WebKitDownload* download, gpointer) {
  std::fprintf(stderr, "barnlow: refused a download\n");
  webkit_download_cancel(download);
}

// Returning no widget makes `window.open` fail in the page.
GtkWidget* MainWindow::on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// The top frame stays on our own origin: if it ever lands elsewhere, go back to the start page.
void MainWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  // Commit is the first stage at which the view's address is that of the arriving page; earlier
  // stages would judge the wrong one.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr || !is_own_address(uri)) {
    std::fprintf(stderr, "barnlow: the page left its origin; loading the start page\n");
    static_cast<MainWindow*>(self)->load_start_page();
  }
}

// Only a driving WebDriver session may close the window through the view; a page can't.
void MainWindow::on_close(WebKitWebView* view, gpointer self) {
  if (webkit_web_view_is_controlled_by_automation(view)) {
    gtk_widget_destroy(GTK_WIDGET(static_cast<MainWindow*>(self)->window_));
  }
}

// The page's web process died (crashed or killed, or out of memory): say so in the diagnostic
// log and load the page again, which tells the family; after three deaths in a minute the
// page shows its failure page instead, so a page that keeps dying doesn't go round in a loop.
void MainWindow::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  // An end the program asked for is no failure: it isn't counted as a death and nothing is
  // reloaded.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) {
    diag::process_log().post_line("The page's web process was ended by the program");
    return;
  }
  const std::string why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory" : "crashed";
  // `died` has to run before `recent` is read, so that the count in the log line includes this
  // death.
  const PageRestarts::Answer answer = window->restarts_.died();
  const std::string line = page_death_line(why, window->restarts_.recent(), answer);
  std::fprintf(stderr, "barnlow: %s\n", line.c_str());
  diag::process_log().post_line(line);
  // The same view is used again; loading an address in it starts a new web process.
  webkit_web_view_load_uri(window->view_, page_after_death(page_address(window->config_.page), answer).c_str());
}

// Proof photos need the camera; the page gets it only on our own origin, and never a microphone.
gboolean MainWindow::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
  // For a request that isn't for user media the three device flags stay false, and the type name
  // alone leads to a refusal.
  PermissionAsk ask{G_OBJECT_TYPE_NAME(request)};
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    ask.video = webkit_user_media_permission_is_for_video_device(media);
    ask.audio = webkit_user_media_permission_is_for_audio_device(media);
    ask.display = webkit_user_media_permission_is_for_display_device(media);
  }
  const char* uri = webkit_web_view_get_uri(view);
  const PermissionAnswer answer = decide_permission(ask, uri != nullptr ? uri : "");
  if (answer.grant) {
    webkit_permission_request_allow(request);
  } else {
    std::fprintf(stderr, "%s\n", answer.note.c_str());
    webkit_permission_request_deny(request);
  }
  // The request has been answered on both paths, so WebKit's default handling must not follow.
  return TRUE;
}

// A WebDriver session that asks for a view gets the existing one, so it drives the real main
// window instead of a second one.
WebKitWebView* MainWindow::on_automation_view(WebKitAutomationSession*, gpointer self) {
  return static_cast<MainWindow*>(self)->view_;
}

void MainWindow::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kProductName);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), self);
}

}  // namespace barnlow
