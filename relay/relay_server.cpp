#include "relay_server.h"

#include <httplib.h>

#include "relay_limits.h"

namespace relay {
namespace {

// Any page may call the relay (the program's own pages, a browser copy); no cookies are ever used.
void allow_pages(httplib::Response& res) {
  res.set_header("Access-Control-Allow-Origin", "*");
  res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
  res.set_header("Access-Control-Allow-Headers", "Content-Type, X-WBQ-Token, X-WBQ-Dev, X-WBQ-Ver");
  res.set_header("Access-Control-Max-Age", "600");
  res.set_header("Cache-Control", "no-store");
}

void answer(RelayService& service, const httplib::Request& req, httplib::Response& res) {
  RelayRequest request;
  request.method = req.method;
  for (const auto& [key, value] : req.params) request.query.emplace(key, value);
  request.token = req.get_header_value("X-WBQ-Token");
  request.device = req.get_header_value("X-WBQ-Dev");
  request.body = req.body;
  const RelayReply reply = service.handle(request);
  allow_pages(res);
  res.status = reply.status;
  res.set_content(reply.body.dump(), "application/json");
}

}  // namespace

RelayServer::RelayServer(RelayService& service, const ServerOptions& options)
    : service_(service), options_(options) {
  server_ = std::make_unique<httplib::SSLServer>(options_.certificate.c_str(), options_.key.c_str());
  server_->set_payload_max_length(RelayService::largest_body());
  // An answer goes out as its head and its body: without this the body waits for the head's
  // acknowledgement, which the device may hold back for up to 40 ms, on every call.
  server_->set_tcp_nodelay(true);
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { answer(service_, req, res); };
  server_->Get(kEndpointPath, handler);
  server_->Post(kEndpointPath, handler);
  server_->Options(kEndpointPath, [](const httplib::Request&, httplib::Response& res) {
    allow_pages(res);
    res.status = 204;
  });
  // Failures before an action ran (too long a body, another path); an action's own refusal keeps its text.
  server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    allow_pages(res);
    const std::string error = res.status == 413 ? "Too big for the sync server" : "Not the sync endpoint";
    res.set_content(nlohmann::json{{"ok", false}, {"error", error}}.dump(), "application/json");
  });
}

RelayServer::~RelayServer() = default;

bool RelayServer::bind() {
  if (!server_->is_valid()) return false;
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.host.c_str());
    return port_ > 0;
  }
  port_ = options_.port;
  return server_->bind_to_port(options_.host.c_str(), options_.port);
}

void RelayServer::serve() { server_->listen_after_bind(); }

void RelayServer::stop() { server_->stop(); }

}  // namespace relay
