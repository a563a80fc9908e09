#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include "shell/single_instance.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using Launch = SingleInstance::Launch;

namespace barnlow {
void PrintTo(Launch launch, std::ostream* out) {
  *out << (launch == Launch::Run ? "Run" : launch == Launch::HandedOver ? "HandedOver" : "HolderNotAnswering");
}
}  // namespace barnlow
using namespace std::chrono_literals;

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

// An address a listener binds: the abstract name, or a socket file.
struct Address {
  sockaddr_un at{};
  socklen_t length = 0;
};

Address abstract_address(const std::string& name) {
  Address address;
  address.at.sun_family = AF_UNIX;
  std::memcpy(address.at.sun_path + 1, name.data(), name.size());
  address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

Address file_address(const fs::path& file) {
  Address address;
  address.at.sun_family = AF_UNIX;
  std::strncpy(address.at.sun_path, file.c_str(), sizeof(address.at.sun_path) - 1);
  address.length = sizeof(address.at);
  return address;
}

constexpr uid_t kThisUser = static_cast<uid_t>(-1);

// A process listening at `address` as user `uid` that never answers. By default it takes every
// call; with `queue_full` its own calls fill its queue first, so a later call finds no room until
// it starts taking calls `takes_calls_after` later (never without one). Ended when the object goes.
class Listener {
 public:
  Listener(const Address& address, uid_t uid, bool queue_full = false,
           std::optional<std::chrono::milliseconds> takes_calls_after = std::chrono::milliseconds(0)) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe");
    const sockaddr* at = reinterpret_cast<const sockaddr*>(&address.at);
    pid_t child = ::fork();
    if (child == 0) {  // only system calls from here on
      if (uid != kThisUser && ::setuid(uid) != 0) ::_exit(2);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0 || ::bind(fd, at, address.length) != 0 || ::listen(fd, queue_full ? 0 : 16) != 0) ::_exit(3);
      for (int held = 0; queue_full; ++held) {
        const int call = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (call < 0 || held == 64) ::_exit(5);
        if (::connect(call, at, address.length) != 0) break;  // no room left
      }
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
      if (!takes_calls_after) {
        for (;;) ::pause();
      }
      const auto ms = takes_calls_after->count();
      const timespec wait{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
      ::nanosleep(&wait, nullptr);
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
  ~Listener() {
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

// The two meeting points: the socket file in the private runtime folder, or the abstract name
// where there is no such folder.
struct MeetingPlace {
  const char* name;
  bool private_folder;
};
constexpr MeetingPlace kMeetingPlaces[] = {{"socket file", true}, {"abstract socket", false}};

fs::path socket_file(const TempHome& home) { return home.root() / "runtime" / (old_meeting_name() + ".sock"); }

// Where a copy meets for `place`, with the environment set for it.
Address meeting_address(TempHome& home, const MeetingPlace& place) {
  if (place.private_folder) return file_address(socket_file(home));
  home.env().unset("XDG_RUNTIME_DIR");
  return abstract_address(old_meeting_name());
}

ino_t inode_of(const fs::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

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
  ASSERT_EQ(first.hand_over_or_claim([&] { ++activated; }), Launch::Run);
  EXPECT_EQ(first.unguarded_reason(), "");
  EXPECT_TRUE(fs::is_socket(socket_file(home)));

  SingleInstance second(kKey);
  EXPECT_EQ(second.hand_over_or_claim([] {}), Launch::HandedOver);
  EXPECT_TRUE(spin_until([&] { return activated == 1; }));
}

TEST(SingleInstance, ASocketFileLeftBehindIsTakenOver) {
  TempHome home;
  const fs::path socket = socket_file(home);
  {
    // A copy that was killed leaves its socket file with no one listening on it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const Address address = file_address(socket);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address.at), address.length), 0);
    ::close(fd);
  }
  SingleInstance next(kKey);
  EXPECT_EQ(next.hand_over_or_claim([] {}), Launch::Run);
  EXPECT_EQ(next.unguarded_reason(), "");
  SingleInstance later(kKey);
  EXPECT_EQ(later.hand_over_or_claim([] {}), Launch::HandedOver);
}

TEST(SingleInstance, AListenerOnTheOldAbstractNameStopsNoOne) {
  TempHome home;
  Listener squatter(abstract_address(old_meeting_name()), kThisUser);
  ASSERT_TRUE(squatter.listening());
  SingleInstance copy(kKey);
  EXPECT_EQ(copy.hand_over_or_claim([] {}), Launch::Run);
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
  Listener squatter(abstract_address(old_meeting_name()), 65534);
  ASSERT_TRUE(squatter.listening());
  SingleInstance copy(kKey);
  EXPECT_EQ(copy.hand_over_or_claim([] {}), Launch::Run);
  EXPECT_EQ(copy.unguarded_reason(), "another user's program holds the abstract socket " + old_meeting_name() +
                                         "; starting without the one-copy guard");
}

TEST(SingleInstance, WithoutAPrivateFolderTheSameUserStillHandsOver) {
  TempHome home;
  home.env().unset("XDG_RUNTIME_DIR");
  SingleInstance first(kKey);
  int activated = 0;
  ASSERT_EQ(first.hand_over_or_claim([&] { ++activated; }), Launch::Run);
  SingleInstance second(kKey);
  EXPECT_EQ(second.hand_over_or_claim([] {}), Launch::HandedOver);
  EXPECT_TRUE(spin_until([&] { return activated == 1; }));
}

TEST(SingleInstance, AHolderThatNeverTakesTheCallIsNeitherJoinedNorTakenOver) {
  for (const MeetingPlace& place : kMeetingPlaces) {
    SCOPED_TRACE(place.name);
    TempHome home;
    Listener busy(meeting_address(home, place), kThisUser, /*queue_full=*/true, std::nullopt);
    ASSERT_TRUE(busy.listening());
    const ino_t held = inode_of(socket_file(home));
    SingleInstance copy(kKey, 1500ms);
    EXPECT_EQ(copy.hand_over_or_claim([] {}), Launch::HolderNotAnswering);
    if (place.private_folder) EXPECT_EQ(inode_of(socket_file(home)), held) << "the holder's socket file was replaced";
  }
}

TEST(SingleInstance, AHolderThatTakesTheCallLateIsHandedTo) {
  for (const MeetingPlace& place : kMeetingPlaces) {
    SCOPED_TRACE(place.name);
    TempHome home;
    Listener late(meeting_address(home, place), kThisUser, /*queue_full=*/true, 1s);
    ASSERT_TRUE(late.listening());
    SingleInstance copy(kKey, 10s);
    EXPECT_EQ(copy.hand_over_or_claim([] {}), Launch::HandedOver);
  }
}
