#pragma once
#include <functional>

namespace barnlow {

// Posts a task to the window thread's main loop (default priority).
using PostToWindow = std::function<void(std::function<void()>)>;

}  // namespace barnlow
