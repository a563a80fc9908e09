#pragma once
// The setup step: runs once on the window thread while the program starts,
// before the window answers anything. It absorbs every failure itself.
#include <functional>

namespace barnlow {

// Posts a task to the window thread's main loop (default priority).
using PostToWindow = std::function<void(std::function<void()>)>;

struct SetupEnv {
  PostToWindow post_to_window;
};

void setup_step(const SetupEnv& env);

}  // namespace barnlow
