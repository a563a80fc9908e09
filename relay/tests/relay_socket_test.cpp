// How the relay's connections are set up, read from the sockets this process holds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>
#include <vector>

#include "relay_fixture.h"

namespace relay::testing {
namespace {

// The relay's own ends of open connections to `port` (the listener, which has no peer, left out).
std::vector<int> relay_ends(int port) {
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    int fd = 0;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (...) {
      continue;
    }
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t size = sizeof(local);
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET) continue;
    if (ntohs(local.sin_port) != port) continue;
    size = sizeof(peer);
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
    found.push_back(fd);
  }
  return found;
}

TEST_F(RelayTest, AnswersGoOutWithoutWaitingForTheDevicesAcknowledgement) {
  httplib::SSLClient client("127.0.0.1", port_);
  client.set_ca_cert_path(cert_.c_str());
  client.enable_server_certificate_verification(true);
  client.set_keep_alive(true);
  auto res = client.Get("/api/barnlow-sync.php?a=ping");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  // The connection stays open for the next call: the relay's end of it is here to read.
  const std::vector<int> ends = relay_ends(port_);
  ASSERT_FALSE(ends.empty());
  for (int fd : ends) {
    int on = 0;
    socklen_t size = sizeof(on);
    ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size), 0);
    EXPECT_EQ(on, 1) << "socket " << fd;
  }
}

}  // namespace
}  // namespace relay::testing
