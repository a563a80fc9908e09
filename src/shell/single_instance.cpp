#include "shell/single_instance.h"

#include <gio/gunixsocketaddress.h>

namespace barnlow {
namespace {

GSocketAddress* abstract_address(const std::string& name) {
  return g_unix_socket_address_new_with_type(name.c_str(), static_cast<gint>(name.size()),
                                             G_UNIX_SOCKET_ADDRESS_ABSTRACT);
}

// Connects to a running copy and asks it to come forward.
bool ask_running_copy(const std::string& name) {
  GSocketClient* client = g_socket_client_new();
  GSocketAddress* address = abstract_address(name);
  GSocketConnection* connection =
      g_socket_client_connect(client, G_SOCKET_CONNECTABLE(address), nullptr, nullptr);
  bool handed = false;
  if (connection != nullptr) {
    GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
    handed = g_output_stream_write_all(out, "activate\n", 9, nullptr, nullptr, nullptr);
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
  }
  g_object_unref(address);
  g_object_unref(client);
  return handed;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& key) {
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, key.c_str(), -1);
  address_ = std::string("barnlow-") + std::string(digest).substr(0, 32);
  g_free(digest);
}

SingleInstance::~SingleInstance() {
  if (service_ != nullptr) {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
  }
}

bool SingleInstance::hand_over_or_claim(std::function<void()> on_activate) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (ask_running_copy(address_)) return true;
    GSocketService* service = g_socket_service_new();
    GSocketAddress* address = abstract_address(address_);
    gboolean listening =
        g_socket_listener_add_address(G_SOCKET_LISTENER(service), address, G_SOCKET_TYPE_STREAM,
                                      G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, nullptr);
    g_object_unref(address);
    if (listening) {
      service_ = service;
      on_activate_ = std::move(on_activate);
      g_signal_connect(service_, "incoming", G_CALLBACK(on_incoming), this);
      g_socket_service_start(service_);
      return false;
    }
    g_object_unref(service);  // another copy claimed it in between: ask it again
  }
  return false;
}

gboolean SingleInstance::on_incoming(GSocketService*, GSocketConnection*, GObject*, gpointer self) {
  auto* instance = static_cast<SingleInstance*>(self);
  if (instance->on_activate_) instance->on_activate_();
  return TRUE;
}

}  // namespace barnlow
