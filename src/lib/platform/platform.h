#pragma once
// Operating-system services the host needs. Linux implements them here;
// Windows-only calls (known folders, explorer, key injection) sit behind the
// same functions in their own implementation file.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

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
// Answers an empty text on success, else the failure text.
std::string launch_uri(const std::string& uri);

// Show a folder in the desktop's file manager (its default handler for folders).
// Answers an empty text on success, else the failure text.
std::string show_folder(const std::filesystem::path& folder);

// Show a file selected in the file manager; where that can't be asked for, open its folder.
// Answers an empty text on success, else the failure text.
std::string show_file_selected(const std::filesystem::path& file);

// Starts the system's voice typing at the focused field by pressing its keys.
enum class VoiceTypingKeys { Sent, Refused, Unsupported };
VoiceTypingKeys press_voice_typing_keys();

// Run a program with arguments (no shell) and do not wait for it.
// Answers an empty text on success, else the failure text.
std::string spawn_detached(const std::vector<std::string>& argv);

// Forces a file's written data to the disk. Answers the failure, or no error.
std::error_code flush_file_to_disk(const std::filesystem::path& file);

// The system's message for an error number, without a trailing line break.
std::string system_error_message(int code);

// Fills `bytes` from the system's cryptographic random source, waiting until it is ready.
std::error_code fill_random(std::span<unsigned char> bytes);

// Runs `body` on a new thread with a stack of at least `stack_bytes`, named `name`
// (cut to what the system keeps), and waits for it to end. Answers the failure when
// no such thread can be made; `body` has then not run. `body` lets no exception out.
std::error_code run_on_own_thread(std::size_t stack_bytes, const char* name, const std::function<void()>& body);

}  // namespace barnlow::platform
