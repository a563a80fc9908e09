#pragma once
// One running copy per data folder: a later launch hands over to the running
// copy, which brings its window forward. The meeting point is a socket in the
// user's private runtime folder; where there is none, an abstract socket whose
// peer must belong to the same user. A meeting point held by anyone else never
// keeps the program from starting: it starts without the guard and says why.
// A holder that listens there but doesn't take the call (its queue stays full,
// or the call times out) is taken for this user's copy too busy to answer: the
// launch asks again for a while and then gives up rather than run as a second
// copy on the same data folder. A socket file is removed only when no one
// listens on it any more.
#include <gio/gio.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace barnlow {

class SingleInstance {
 public:
  // How long a launch keeps asking a holder that doesn't take the call; long enough for a
  // running copy on a heavily loaded machine to come round to it.
  static constexpr std::chrono::milliseconds kPatience{20'000};

  enum class Launch {
    Run,                 // this copy is to run (guarded unless `unguarded_reason()` says otherwise)
    HandedOver,          // this user's running copy was asked to come forward
    HolderNotAnswering,  // a copy holds the meeting point but never took the call
  };

  // `key` names what the copy guards (the data folder's path).
  explicit SingleInstance(const std::string& key, std::chrono::milliseconds patience = kPatience);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Hands over to this user's running copy, or claims the meeting point; when this copy is to
  // run it calls `on_activate` for later launches of the same user.
  Launch hand_over_or_claim(std::function<void()> on_activate);

  // Why this copy runs without the one-copy guard; empty while it holds it.
  const std::string& unguarded_reason() const { return unguarded_reason_; }

  // The user's private runtime folder ($XDG_RUNTIME_DIR when it is an absolute folder owned
  // by this user that no one else may enter), or nothing.
  static std::optional<std::filesystem::path> private_runtime_folder();

 private:
  enum class Asked { HandedOver, NoOne, NotTaken, Stranger };
  enum class Claimed { Yes, Held, Failed };
  Asked ask_running_copy() const;
  Claimed claim();
  GSocketAddress* address() const;
  static gboolean on_incoming(GSocketService*, GSocketConnection*, GObject*, gpointer self);

  std::string name_;                             // abstract name, when there is no private folder
  std::optional<std::filesystem::path> socket_;  // socket file in the private folder
  std::chrono::milliseconds patience_;
  bool socket_is_ours_ = false;
  GSocketService* service_ = nullptr;
  std::function<void()> on_activate_;
  std::string unguarded_reason_;
};

}  // namespace barnlow
