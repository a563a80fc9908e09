#pragma once

namespace barnlow {

// Puts the program together and runs the window's event loop; returns the
// process's exit code when the loop ends (stops end the process with 101).
int run(int argc, char** argv);

}  // namespace barnlow
