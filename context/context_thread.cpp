/*
 * Runs the context builder on a separate thread and hands its result back, or ends the process if
 * there is none.
 */
#include "context/context_thread.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include "lib/platform/platform.h"
#include "lib/text/os_error.h"

namespace barnlow {
namespace {

// _Exit runs no exit handlers or static destructors.
[[noreturn]] void stop(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(kStartFailureExitCode);
}

}  // namespace

AppContext context_thread_main(AssetSet assets) { return build_app_context(std::move(assets)); }

AppContext create_app_context(AssetSet assets, const ContextThreadMain& body) {
  std::optional<AppContext> result;
  std::string failure;
  const auto started = platform::run_on_own_thread(kContextStackBytes, "gen-app-context", [&] {
    // An exception leaving a thread's function would terminate the program, so it is kept as text
    // and reported by the caller's thread.
    try {
      result = body(std::move(assets));
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown failure";
    }
  });
  if (!started.ok()) stop("unable to create thread with 8MiB stack: " + os_error_text(started));
  if (!result) stop("the generated application context panicked during creation: " + failure);
  return std::move(*result);
}

}  // namespace barnlow
