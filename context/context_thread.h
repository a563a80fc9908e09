#pragma once
#include <cstddef>
#include <functional>

#include "context/app_context.h"

namespace barnlow {

inline constexpr std::size_t kContextStackBytes = 8u * 1024u * 1024u;
inline constexpr int kStartFailureExitCode = 101;

using ContextThreadMain = std::function<AppContext(AssetSet)>;

// The context thread's body: builds the context from the assets it was given.
AppContext context_thread_main(AssetSet assets);

// Builds the context on a thread of its own with an 8 MiB stack and waits for it.
// If the thread can't be made, or building throws, writes one line to standard
// error and ends the process with exit code 101.
AppContext create_app_context(AssetSet assets, const ContextThreadMain& body = context_thread_main);

}  // namespace barnlow
