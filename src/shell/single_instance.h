#pragma once
// One running copy per data folder: a later launch hands over to the running
// copy, which brings its window forward.
#include <gio/gio.h>

#include <functional>
#include <string>

namespace barnlow {

class SingleInstance {
 public:
  // `key` names what the copy guards (the data folder's path).
  explicit SingleInstance(const std::string& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another copy runs and was asked to come forward; false when
  // this copy is now the one that runs (it then calls `on_activate` for later launches).
  bool hand_over_or_claim(std::function<void()> on_activate);

 private:
  static gboolean on_incoming(GSocketService*, GSocketConnection*, GObject*, gpointer self);
  std::string address_;
  GSocketService* service_ = nullptr;
  std::function<void()> on_activate_;
};

}  // namespace barnlow
