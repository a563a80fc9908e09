#include "lib/platform/platform.h"

namespace barnlow::platform {

// The Linux desktops have no voice typing that a key press starts.
VoiceTypingKeys press_voice_typing_keys() { return VoiceTypingKeys::Unsupported; }

}  // namespace barnlow::platform
