#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "shell/single_instance.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;

namespace {

// The key names the data folder; one of this process's own keeps tests run side by side by ctest
// from meeting at the same abstract socket name.
const std::string kKey = "/home/someone-" + std::to_string(::getpid()) + "/.local/share/com.barnlow.farm";

// The abstract socket name earlier versions met at: "barnlow-" and 32 hex digits of the key's SHA-256.
std::string old_meeting_name() {
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, kKey.c_str(), -1);
  std::string name = std::string("barnlow-") + std::string(digest).substr(0, 32);
  g_free(digest);
  return name;
}

sockaddr_un abstract_address(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// A process listening on the old abstract name, as user `uid` (this user when -1);
// it takes every call and never answers. Ended when the object goes.
class ForeignListener {
 public:
  explicit ForeignListener(uid_t uid) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe");
    socklen_t length = 0;
    const sockaddr_un address = abstract_address(old_meeting_name(), length);
    pid_t child = ::fork();
    if (child == 0) {  // only system calls from here on
      if (uid != static_cast<uid_t>(-1) && ::setuid(uid) != 0) ::_exit(2);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd, 16) != 0) ::_exit(3);
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
      for (;;) {
        const int taken = ::accept(fd, nullptr, nullptr);
        (void)taken;  // held open, never read
      }
    }
    pid_ = child;
    ::close(ready[1]);
    char byte = 0;
    listening_ = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~ForeignListener() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool listening() const { return listening_; }

 private:
  pid_t pid_ = -1;
  bool listening_ = false;
};

// Runs the default main loop until `done` or a few seconds have passed.
template <typename Done>
bool spin_until(Done done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < until) g_main_context_iteration(nullptr, FALSE);
  return done();
}

}  // namespace

TEST(SingleInstance, ALaterLaunchOfTheSameUserHandsOver) {
  TempHome home;
  SingleInstance first(kKey);
  int activated = 0;
  ASSERT_FALSE(first.hand_over_or_claim([&] { ++activated; }));
  EXPECT_EQ(first.unguarded_reason(), "");
  EXPECT_TRUE(fs::is_socket(home.root() / "runtime" / (old_meeting_name() + ".sock")));

  SingleInstance second(kKey);
  EXPECT_TRUE(second.hand_over_or_claim([] {}));
  EXPECT_TRUE(spin_until([&] { return activated == 1; }));
}

TEST(SingleInstance, ASocketFileLeftBehindIsTakenOver) {
  TempHome home;
  const fs::path socket = home.root() / "runtime" / (old_meeting_name() + ".sock");
  {
    // A copy that was killed leaves its socket file with no one listening on it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  }
  SingleInstance next(kKey);
  EXPECT_FALSE(next.hand_over_or_claim([] {}));
  EXPECT_EQ(next.unguarded_reason(), "");
  SingleInstance later(kKey);
  EXPECT_TRUE(later.hand_over_or_claim([] {}));
}

TEST(SingleInstance, AListenerOnTheOldAbstractNameStopsNoOne) {
  TempHome home;
  ForeignListener squatter(static_cast<uid_t>(-1));
  ASSERT_TRUE(squatter.listening());
  SingleInstance copy(kKey);
  EXPECT_FALSE(copy.hand_over_or_claim([] {}));
  EXPECT_EQ(copy.unguarded_reason(), "");
}

TEST(SingleInstance, OnlyAFolderNoOneElseMayEnterIsPrivate) {
  TempHome home;
  const fs::path runtime = home.root() / "runtime";
  EXPECT_EQ(SingleInstance::private_runtime_folder(), runtime);
  fs::permissions(runtime, fs::perms::owner_all | fs::perms::group_exec, fs::perm_options::replace);
  EXPECT_EQ(SingleInstance::private_runtime_folder(), std::nullopt);
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  home.env().set("XDG_RUNTIME_DIR", "relative/runtime");
  EXPECT_EQ(SingleInstance::private_runtime_folder(), std::nullopt);
  home.env().unset("XDG_RUNTIME_DIR");
  EXPECT_EQ(SingleInstance::private_runtime_folder(), std::nullopt);
}

TEST(SingleInstance, WithoutAPrivateFolderAnotherUsersListenerIsNotHandedTo) {
  if (::getuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  TempHome home;
  home.env().unset("XDG_RUNTIME_DIR");
  ForeignListener squatter(65534);
  ASSERT_TRUE(squatter.listening());
  SingleInstance copy(kKey);
  EXPECT_FALSE(copy.hand_over_or_claim([] {}));
  EXPECT_EQ(copy.unguarded_reason(), "another user's program holds the abstract socket " + old_meeting_name() +
                                         "; starting without the one-copy guard");
}

TEST(SingleInstance, WithoutAPrivateFolderTheSameUserStillHandsOver) {
  TempHome home;
  home.env().unset("XDG_RUNTIME_DIR");
  SingleInstance first(kKey);
  int activated = 0;
  ASSERT_FALSE(first.hand_over_or_claim([&] { ++activated; }));
  SingleInstance second(kKey);
  EXPECT_TRUE(second.hand_over_or_claim([] {}));
  EXPECT_TRUE(spin_until([&] { return activated == 1; }));
}
