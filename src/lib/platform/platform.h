#pragma once
// Operating-system services the host needs. Linux implements them here;
// Windows-only calls (known folders, explorer, key injection) sit behind the
// same functions in their own implementation file. Every call that can fail
// answers a Result; a look-up answers its value or nothing.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "lib/platform/result.h"

namespace barnlow::platform {

// The per-user roaming application-data folder (Linux: $XDG_DATA_HOME, else ~/.local/share).
std::optional<std::filesystem::path> app_data_base();

// The user's Documents folder, or nothing when there is none.
std::optional<std::filesystem::path> documents_folder();

// Precise wall-clock time.
std::chrono::system_clock::time_point now();

// The current process id.
std::uint32_t process_id();

// Hand a URI to the desktop's default handler for its scheme (never through a shell).
Result launch_uri(const std::string& uri);

// Show a folder in the desktop's file manager (its default handler for folders).
Result show_folder(const std::filesystem::path& folder);

// Show a file selected in the file manager; where that can't be asked for, open its folder.
Result show_file_selected(const std::filesystem::path& file);

// Starts the system's voice typing at the focused field by pressing its keys. Fails with
// Failure::unsupported where the system has no such keys, Failure::refused where the
// system didn't take them.
Result press_voice_typing_keys();

// The system's message for an error number, without a trailing line break.
std::string system_error_message(int code);

// Fills `bytes` from the system's cryptographic random source, waiting until it is ready.
Result fill_random(std::span<unsigned char> bytes);

// Runs `body` on a new thread with a stack of at least `stack_bytes`, named `name`
// (cut to what the system keeps), and waits for it to end. Fails when no such thread
// can be made; `body` has then not run. `body` lets no exception out.
Result run_on_own_thread(std::size_t stack_bytes, const char* name, const std::function<void()>& body);

}  // namespace barnlow::platform
