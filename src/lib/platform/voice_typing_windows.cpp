/*
 * Turns the shared key table into keyboard input records and sends them with one SendInput call,
 * so that other input can't fall between the presses.
 */
#include <windows.h>

#include "lib/platform/platform.h"
#include "lib/platform/voice_typing_keys.h"

namespace barnlow::platform {

Result press_voice_typing_keys() {
  INPUT inputs[kVoiceTypingKeys.size()] = {};
  for (size_t i = 0; i < kVoiceTypingKeys.size(); ++i) {
    const auto& key = kVoiceTypingKeys[i];
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = key.virtual_key;
    inputs[i].ki.wScan = 0;
    inputs[i].ki.time = 0;
    inputs[i].ki.dwExtraInfo = 0;
    inputs[i].ki.dwFlags = (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (key.key_up ? KEYEVENTF_KEYUP : 0);
  }
  const UINT sent = SendInput(static_cast<UINT>(kVoiceTypingKeys.size()), inputs, sizeof(INPUT));
  // SendInput answers how many events went in; fewer than all four counts as a refusal.
  if (sent != kVoiceTypingKeys.size()) return Result::failure(Failure::refused, "Windows didn't take the key press");
  return {};
}

}  // namespace barnlow::platform
