/*
 * Builds the shared failure reply for commands without an implementation.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

Reply not_built(const char* name) {
  return Reply::failure(std::string(name) + " is not built yet");
}

}  // namespace barnlow::commands
