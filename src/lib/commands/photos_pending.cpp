/*
 * Answers the four photo commands with the not-built failure. photo_commands.cpp defines the same
 * functions, so a program can link only one of the two files.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

Reply save_photo(const AppHandle&, const DecodedArgs&) { return not_built("save_photo"); }
Reply read_photo(const AppHandle&, const DecodedArgs&) { return not_built("read_photo"); }
Reply list_photos(const AppHandle&, const DecodedArgs&) { return not_built("list_photos"); }
Reply delete_photo(const AppHandle&, const DecodedArgs&) { return not_built("delete_photo"); }

}  // namespace barnlow::commands
