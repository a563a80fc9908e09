#include "lib/setup_step.h"

namespace barnlow {

// Backups, the diagnostic log and the watchdog are not in this build yet.
void setup_step(const SetupEnv&) {}

}  // namespace barnlow
