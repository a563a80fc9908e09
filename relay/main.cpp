// barnlow-relay: the sync relay of a farm's devices, one HTTPS endpoint over one SQLite file.
//   barnlow-relay --port 8443 --db /var/lib/barnlow/relay.db --cert fullchain.pem --key privkey.pem [--device-limit 10]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "relay_server.h"

namespace {

// A signal handler gets only the signal's number, so on_signal reaches the server through this
// pointer.
relay::RelayServer* running = nullptr;

void on_signal(int) {
  if (running != nullptr) running->stop();
}

int usage() {
  std::fprintf(stderr,
               "usage: barnlow-relay --port N --db FILE --cert CERT.pem --key KEY.pem [--device-limit N] "
               "[--host ADDRESS]\n");
  return 2;
}

// strtol stops at the first character it can't read, so `end` on the terminator means the whole
// text was used: "80" passes, while "80x", "-1" and "" don't.
bool whole_number(const std::string& text, long& out) {
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && end != nullptr && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  relay::ServerOptions server;
  relay::RelayOptions options;
  std::string db;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Flags come in pairs; a last flag without its value ends here, before argv is read past its
    // end.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    long number = 0;
    // A bad number makes this condition false and fits no later branch, so it ends in usage() like
    // an unknown flag.
    if (flag == "--port" && whole_number(value, number) && number <= 65535) server.port = static_cast<int>(number);
    else if (flag == "--db") db = value;
    else if (flag == "--cert") server.certificate = value;
    else if (flag == "--key") server.key = value;
    else if (flag == "--host") server.host = value;
    else if (flag == "--device-limit" && whole_number(value, number)) options.device_limit = number;
    else return usage();
  }
  if (db.empty() || server.certificate.empty() || server.key.empty()) return usage();
  try {
    // The endpoint keeps a reference to the service, so the service is declared first and
    // destroyed last.
    relay::RelayService service(db, options);
    relay::RelayServer endpoint(service, server);
    if (!endpoint.bind()) {
      std::fprintf(stderr, "barnlow-relay: can't serve HTTPS on %s:%d with that certificate and key\n",
                   server.host.c_str(), server.port);
      return 1;
    }
    running = &endpoint;
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    // With --port 0 only the endpoint knows the port. The flush matters because serve() blocks and
    // piped output would stay in the buffer.
    std::printf("listening %d\n", endpoint.port());
    std::fflush(stdout);
    endpoint.serve();
    running = nullptr;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "barnlow-relay: %s\n", e.what());
    return 1;
  }
  return 0;
}
