#pragma once
// The key presses that start Windows voice typing: Windows key + H.
#include <array>
#include <cstdint>

namespace barnlow::platform {

struct KeyEvent {
  std::uint16_t virtual_key;
  bool extended;
  bool key_up;
};

inline constexpr std::array<KeyEvent, 4> kVoiceTypingKeys = {{
    {0x5B, true, false},   // left Windows key down
    {0x48, false, false},  // H down
    {0x48, false, true},   // H up
    {0x5B, true, true},    // left Windows key up
}};

}  // namespace barnlow::platform
