#pragma once
// The host's 17 commands. Each is defined in the file of its own subject.
#include "lib/commands/arguments.h"
#include "lib/commands/command_call.h"

namespace barnlow::commands {

// Record file and device id.
Reply append_events(const AppHandle& app, const DecodedArgs& args);
Reply load_log(const AppHandle& app, const DecodedArgs& args);
Reply set_aside_log(const AppHandle& app, const DecodedArgs& args);
Reply device_id(const AppHandle& app, const DecodedArgs& args);

// Hand-offs to the operating system.
Reply open_folder(const AppHandle& app, const DecodedArgs& args);
Reply open_link(const AppHandle& app, const DecodedArgs& args);
Reply open_tel(const AppHandle& app, const DecodedArgs& args);
Reply show_and_mail(const AppHandle& app, const DecodedArgs& args);
Reply voice_typing(const AppHandle& app, const DecodedArgs& args);

// Photo store.
Reply save_photo(const AppHandle& app, const DecodedArgs& args);
Reply read_photo(const AppHandle& app, const DecodedArgs& args);
Reply list_photos(const AppHandle& app, const DecodedArgs& args);
Reply delete_photo(const AppHandle& app, const DecodedArgs& args);

// Export writer: runs as a task; decodes its own arguments and answers the call itself.
void export_files_task(CommandCall call);

// Diagnostic log.
Reply diag_log(const AppHandle& app, const DecodedArgs& args);
Reply diag_read(const AppHandle& app, const DecodedArgs& args);
Reply diag_open(const AppHandle& app, const DecodedArgs& args);

}  // namespace barnlow::commands
