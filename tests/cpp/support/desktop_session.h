/*
 * Gives a test its own desktop: a private session bus, plus handlers that are shell commands
 * writing down what they were given. Building a DesktopSession redirects the XDG variables,
 * registers the handlers as defaults, starts dbus-daemon and publishes its address in the
 * environment. FakeFileManager reads that address, so it must be created after the session and
 * destroyed before it. Link handlers run as separate processes and report through the calls file,
 * which wait_for_calls polls; the file manager runs on a thread of this process and keeps its
 * results in memory under a mutex.
 */
#pragma once
// Test support: a private D-Bus session bus and fake desktop handlers for web,
// phone, mail and folder links. Each handler appends "<handler> <argument>" to a
// calls file, so a test sees what really crossed the desktop's handler association.
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host_support.h"

namespace barnlow::testing {

class DesktopSession {
 public:
  DesktopSession() {
    const fs::path data = home_.root() / "data";
    const fs::path config = home_.root() / "config";
    // This folder is never created here, so the handlers installed on the machine stay out of the
    // lookup.
    home_.env().set("XDG_DATA_DIRS", (home_.root() / "system-data").string());
    write_file(recorder(), "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$2\" >> '" + calls_file().string() + "'\n");
    // write_file leaves the script without the execute bit, and the Exec lines below run it
    // directly.
    fs::permissions(recorder(), fs::perms::owner_all);
    const std::pair<const char*, const char*> handlers[] = {
        {"fake-browser", "x-scheme-handler/http;x-scheme-handler/https;"},
        {"fake-phone", "x-scheme-handler/tel;"},
        {"fake-mail", "x-scheme-handler/mailto;"},
        {"fake-files", "inode/directory;"},
    };
    std::string defaults = "[Default Applications]\n";
    for (const auto& [name, types] : handlers) {
      // The handler name becomes $1 of the script and the link that replaces %u becomes $2.
      write_file(data / "applications" / (std::string(name) + ".desktop"),
                 std::string("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=" + recorder().string() +
                     " " + name + " %u\nMimeType=" + types + "\nNoDisplay=true\n");
      std::string list(types);
      // Each piece ends at a semicolon, so a type without a trailing one would be dropped. For
      // fake-browser the first semicolon is at 21, giving
      // "x-scheme-handler/http=fake-browser.desktop", and the search goes on from 22 for https.
      for (size_t start = 0, end; (end = list.find(';', start)) != std::string::npos; start = end + 1) {
        defaults += list.substr(start, end - start) + "=" + name + ".desktop\n";
      }
    }
    write_file(config / "mimeapps.list", defaults);
    start_bus();
  }

  ~DesktopSession() {
    // With a pid of 0, kill would signal the test's own process group. Waiting after the signal
    // reaps the daemon before home_ removes the folder holding its socket.
    if (bus_pid_ > 0) {
      ::kill(bus_pid_, SIGTERM);
      ::waitpid(bus_pid_, nullptr, 0);
    }
  }

  TempHome& home() { return home_; }
  fs::path calls_file() const { return home_.root() / "calls.txt"; }

  // Waits until the handlers have recorded `count` calls; answers the lines seen.
  std::vector<std::string> wait_for_calls(size_t count, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> lines;
    for (;;) {
      lines.clear();
      std::istringstream text(read_file(calls_file()));
      for (std::string line; std::getline(text, line);) lines.push_back(line);
      // On timeout the result is shorter than `count`, so callers must check its size; it can also
      // be longer. A calls file that does not exist yet reads as no lines.
      if (lines.size() >= count || std::chrono::steady_clock::now() > until) return lines;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  static std::string file_uri(const fs::path& path) {
    // The path must be absolute, as GLib returns null for a relative one. Special characters are
    // escaped: a space becomes %20.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text(uri);
    g_free(uri);
    return text;
  }

 private:
  fs::path recorder() const { return home_.root() / "record-call"; }

  void start_bus() {
    const fs::path conf = home_.root() / "session-bus.conf";
    // The socket goes into the temporary home. No service folders are listed, so the bus cannot
    // start a real desktop service for a name that nobody owns.
    write_file(conf,
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:tmpdir=" + home_.root().string() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
    const std::string conf_arg = "--config-file=" + conf.string();
    // --nofork keeps the daemon our direct child, so bus_pid_ is the process to stop. The address
    // goes to descriptor 1, the pipe read below.
    const gchar* argv[] = {"dbus-daemon", conf_arg.c_str(), "--nofork", "--print-address=1", nullptr};
    gint out_fd = -1;
    GError* error = nullptr;
    if (!g_spawn_async_with_pipes(nullptr, const_cast<gchar**>(argv), nullptr,
                                  GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD), nullptr, nullptr,
                                  &bus_pid_, nullptr, &out_fd, nullptr, &error)) {
      ADD_FAILURE() << "dbus-daemon: " << error->message;
      g_error_free(error);
      return;
    }
    // The blocking read also waits for the daemon to come up. If it exits early, the read ends and
    // the address stays empty.
    std::string address;
    char c;
    while (::read(out_fd, &c, 1) == 1 && c != '\n') address += c;
    ::close(out_fd);
    // ASSERT macros return from the function, which a constructor does not allow; hence this
    // separate method.
    ASSERT_FALSE(address.empty());
    home_.env().set("DBUS_SESSION_BUS_ADDRESS", address);
  }

  // Declared first, so it is destroyed last, after the destructor body has stopped the bus.
  TempHome home_;
  GPid bus_pid_ = 0;
};

// A stand-in file manager on the session bus that records the items it is asked to show.
class FakeFileManager {
 public:
  FakeFileManager() {
    thread_ = std::thread([this] { serve(); });
    // Once ready_ is seen under the mutex, context_ and loop_ are set and the name has been
    // requested. The predicate also covers a notification sent before the wait begins.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
  }
  ~FakeFileManager() {
    // ready_ is set before the loop runs, so a direct quit could come too early and be lost.
    // Queued in the context, it waits until the loop dispatches it.
    g_main_context_invoke(
        context_, [](gpointer loop) { return g_main_loop_quit(static_cast<GMainLoop*>(loop)), G_SOURCE_REMOVE; },
        loop_);
    thread_.join();
  }

  std::vector<std::string> shown() {
    std::lock_guard lock(mutex_);
    return shown_;
  }

 private:
  static constexpr const char* kInterface =
      "<node><interface name='org.freedesktop.FileManager1'>"
      "<method name='ShowItems'><arg type='as' name='uris' direction='in'/>"
      "<arg type='s' name='startup_id' direction='in'/></method></interface></node>";

  static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto* manager = static_cast<FakeFileManager*>(self);
    if (g_strcmp0(method, "ShowItems") == 0) {
      GVariantIter* uris = nullptr;
      const gchar* startup = nullptr;
      // The iterator is ours to free, while the "&s" strings still belong to `parameters`; shown_
      // therefore stores copies.
      g_variant_get(parameters, "(as&s)", &uris, &startup);
      const gchar* uri = nullptr;
      std::lock_guard lock(manager->mutex_);
      while (g_variant_iter_next(uris, "&s", &uri)) manager->shown_.emplace_back(uri);
      g_variant_iter_free(uris);
    }
    // The reply follows the recording, so a caller that has its answer will find its items in
    // shown(). Null stands for an empty result.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }

  void serve() {
    GMainContext* context = context_ = g_main_context_new();
    // GDBus delivers calls to the context that is thread-default at registration, so this must
    // come before the object is registered.
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    // A connection of its own, since GLib's shared session connection could still belong to an
    // earlier test's bus.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        g_getenv("DBUS_SESSION_BUS_ADDRESS"),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
    // Registered before the name is requested, so a client that finds the name also finds the
    // object.
    g_dbus_connection_register_object(bus, "/org/freedesktop/FileManager1", node->interfaces[0], &vtable, this,
                                      nullptr, nullptr);
    GVariant* owned = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", "org.freedesktop.FileManager1", 4u),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned) g_variant_unref(owned);
    {
      std::lock_guard lock(mutex_);
      ready_ = true;
    }
    changed_.notify_all();
    g_main_loop_run(loop_);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    g_dbus_node_info_unref(node);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::thread thread_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  std::vector<std::string> shown_;
};

}  // namespace barnlow::testing
