#pragma once
// One running copy per data folder: a later launch hands over to the running
// copy, which brings its window forward. The meeting point is a socket in the
// user's private runtime folder; where there is none, an abstract socket whose
// peer must belong to the same user. A meeting point held by anyone else never
// keeps the program from starting: it starts without the guard and says why.
#include <gio/gio.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace barnlow {

class SingleInstance {
 public:
  // `key` names what the copy guards (the data folder's path).
  explicit SingleInstance(const std::string& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another copy of this user runs and was asked to come forward; false when
  // this copy is to run (it then calls `on_activate` for later launches of the same user).
  bool hand_over_or_claim(std::function<void()> on_activate);

  // Why this copy runs without the one-copy guard; empty while it holds it.
  const std::string& unguarded_reason() const { return unguarded_reason_; }

  // The user's private runtime folder ($XDG_RUNTIME_DIR when it is an absolute folder owned
  // by this user that no one else may enter), or nothing.
  static std::optional<std::filesystem::path> private_runtime_folder();

 private:
  enum class Asked { HandedOver, NoOne, Stranger };
  Asked ask_running_copy() const;
  bool claim();
  GSocketAddress* address() const;
  static gboolean on_incoming(GSocketService*, GSocketConnection*, GObject*, gpointer self);

  std::string name_;                             // abstract name, when there is no private folder
  std::optional<std::filesystem::path> socket_;  // socket file in the private folder
  bool socket_is_ours_ = false;
  GSocketService* service_ = nullptr;
  std::function<void()> on_activate_;
  std::string unguarded_reason_;
};

}  // namespace barnlow
