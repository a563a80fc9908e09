#include "shell/single_instance.h"

#include <gio/gunixsocketaddress.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace barnlow {
namespace {

using Clock = std::chrono::steady_clock;

// A single call waits no longer than this for a copy that takes it but never answers.
constexpr guint kAskTimeoutSeconds = 2;
// Pauses between asks: short at first, longer while the holder stays busy.
constexpr std::chrono::milliseconds kFirstPause{20};
constexpr std::chrono::milliseconds kLongestPause{500};
// A socket file that refuses calls this long was left by a copy that ended without removing it;
// before that it may be one a copy has just bound and is about to listen on.
constexpr std::chrono::milliseconds kLeftBehindAfter{500};

std::string take_error(GError* error) {
  std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
  if (error != nullptr) g_error_free(error);
  return text;
}

// True when the connection's other end runs as this user.
bool peer_is_this_user(GSocketConnection* connection) {
  GCredentials* credentials = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
  if (credentials == nullptr) return false;
  const uid_t peer = g_credentials_get_unix_user(credentials, nullptr);
  g_object_unref(credentials);
  return peer == ::getuid();
}

}  // namespace

std::optional<std::filesystem::path> SingleInstance::private_runtime_folder() {
  const char* value = std::getenv("XDG_RUNTIME_DIR");
  if (value == nullptr || value[0] != '/') return std::nullopt;
  struct stat st {};
  if (::lstat(value, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  if (st.st_uid != ::getuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) return std::nullopt;
  return std::filesystem::path(value);
}

SingleInstance::SingleInstance(const std::string& key, std::chrono::milliseconds patience) : patience_(patience) {
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, key.c_str(), -1);
  name_ = std::string("barnlow-") + std::string(digest).substr(0, 32);
  g_free(digest);
  if (auto folder = private_runtime_folder()) {
    std::filesystem::path file = *folder / (name_ + ".sock");
    if (file.native().size() < sizeof(sockaddr_un::sun_path)) socket_ = std::move(file);
  }
}

SingleInstance::~SingleInstance() {
  if (service_ != nullptr) {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
  }
  if (socket_is_ours_) ::unlink(socket_->c_str());
}

GSocketAddress* SingleInstance::address() const {
  if (socket_) return g_unix_socket_address_new(socket_->c_str());
  return g_unix_socket_address_new_with_type(name_.c_str(), static_cast<gint>(name_.size()),
                                             G_UNIX_SOCKET_ADDRESS_ABSTRACT);
}

// Connects to the meeting point and, when this user's copy is there, asks it to come forward.
SingleInstance::Asked SingleInstance::ask_running_copy() const {
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_timeout(client, kAskTimeoutSeconds);
  GSocketAddress* where = address();
  GError* error = nullptr;
  GSocketConnection* connection = g_socket_client_connect(client, G_SOCKET_CONNECTABLE(where), nullptr, &error);
  g_object_unref(where);
  g_object_unref(client);
  if (connection == nullptr) {
    // Refused or not found: no one listens there. Anything else (its queue full, timed out)
    // means someone listens but didn't take the call yet.
    const bool no_one = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED) ||
                        g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
    g_clear_error(&error);
    return no_one ? Asked::NoOne : Asked::NotTaken;
  }
  Asked answer = Asked::Stranger;
  if (peer_is_this_user(connection)) {
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    answer = g_output_stream_write_all(out, "activate\n", 9, nullptr, nullptr, nullptr) ? Asked::HandedOver
                                                                                        : Asked::NotTaken;
  }
  g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
  g_object_unref(connection);
  return answer;
}

SingleInstance::Claimed SingleInstance::claim() {
  GSocketService* service = g_socket_service_new();
  GSocketAddress* where = address();
  GError* error = nullptr;
  const gboolean listening = g_socket_listener_add_address(G_SOCKET_LISTENER(service), where, G_SOCKET_TYPE_STREAM,
                                                           G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, &error);
  g_object_unref(where);
  if (!listening) {
    const bool held = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_ADDRESS_IN_USE);
    unguarded_reason_ = take_error(error);
    g_object_unref(service);
    return held ? Claimed::Held : Claimed::Failed;
  }
  service_ = service;
  socket_is_ours_ = socket_.has_value();
  g_signal_connect(service_, "incoming", G_CALLBACK(on_incoming), this);
  g_socket_service_start(service_);
  return Claimed::Yes;
}

SingleInstance::Launch SingleInstance::hand_over_or_claim(std::function<void()> on_activate) {
  const std::string place = socket_ ? socket_->string() : "the abstract socket " + name_;
  const std::string unguarded = "; starting without the one-copy guard";
  on_activate_ = std::move(on_activate);
  const Clock::time_point give_up = Clock::now() + patience_;
  auto pause = kFirstPause;
  // The socket file that refused calls yet couldn't be claimed, and since when.
  std::optional<std::pair<ino_t, Clock::time_point>> refusing;
  for (;;) {
    const Asked asked = ask_running_copy();
    switch (asked) {
      case Asked::HandedOver:
        return Launch::HandedOver;
      case Asked::Stranger:
        unguarded_reason_ = "another user's program holds " + place + unguarded;
        return Launch::Run;
      case Asked::NotTaken:
        refusing.reset();
        break;
      case Asked::NoOne:
        switch (claim()) {
          case Claimed::Yes:
            unguarded_reason_.clear();
            return Launch::Run;
          case Claimed::Failed:
            unguarded_reason_ = "couldn't take " + place + " (" + unguarded_reason_ + ")" + unguarded;
            return Launch::Run;
          case Claimed::Held:
            break;
        }
        // Held, yet no one listens: a copy binding it this moment (asked again next time round),
        // or a socket file left by a copy that ended without removing it. Only the very file that
        // went on refusing is removed, never one bound since.
        if (struct stat st {}; socket_ && ::lstat(socket_->c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
          const Clock::time_point now = Clock::now();
          if (!refusing || refusing->first != st.st_ino) {
            refusing.emplace(st.st_ino, now);
          } else if (now - refusing->second >= kLeftBehindAfter) {
            ::unlink(socket_->c_str());
            refusing.reset();
            continue;
          }
        }
        break;
    }
    if (Clock::now() >= give_up) {
      if (asked == Asked::NotTaken) return Launch::HolderNotAnswering;
      unguarded_reason_ = "couldn't take " + place + " (" + unguarded_reason_ + ")" + unguarded;
      return Launch::Run;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestPause);
  }
}

gboolean SingleInstance::on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self) {
  auto* instance = static_cast<SingleInstance*>(self);
  if (peer_is_this_user(connection) && instance->on_activate_) instance->on_activate_();
  return TRUE;
}

}  // namespace barnlow
