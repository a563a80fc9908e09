#pragma once
// The relay's HTTPS endpoint: cpp-httplib with OpenSSL in front of the relay's actions.
#include <memory>
#include <string>

#include "relay_service.h"

namespace httplib {
class SSLServer;
}

namespace relay {

struct ServerOptions {
  std::string host = "0.0.0.0";
  int port = 8443;  // 0: any free port (see port())
  std::string certificate;  // PEM file
  std::string key;          // PEM file
};

class RelayServer {
 public:
  RelayServer(RelayService& service, const ServerOptions& options);
  ~RelayServer();
  // Binds the port; false when the certificate, key or port can't be used.
  bool bind();
  int port() const { return port_; }
  // Serves until stop() (blocks).
  void serve();
  void stop();

 private:
  RelayService& service_;
  ServerOptions options_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
};

}  // namespace relay
