#include "lib/platform/platform.h"

namespace barnlow::platform {

// The Linux desktops have no voice typing that a key press starts.
Result press_voice_typing_keys() {
  return Result::failure(Failure::unsupported, "voice typing isn't available on this system");
}

}  // namespace barnlow::platform
