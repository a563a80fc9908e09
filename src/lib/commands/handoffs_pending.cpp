/*
 * Answers the folder, link, phone, mail and voice typing commands with a fixed failure that names
 * the command. The handle and arguments are ignored, so nothing is started.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

Reply open_folder(const AppHandle&, const DecodedArgs&) { return not_built("open_folder"); }
Reply open_link(const AppHandle&, const DecodedArgs&) { return not_built("open_link"); }
Reply open_tel(const AppHandle&, const DecodedArgs&) { return not_built("open_tel"); }
Reply show_and_mail(const AppHandle&, const DecodedArgs&) { return not_built("show_and_mail"); }
Reply voice_typing(const AppHandle&, const DecodedArgs&) { return not_built("voice_typing"); }

}  // namespace barnlow::commands
