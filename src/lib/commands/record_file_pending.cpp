/*
 * Answers the record file commands and device_id with the not-built failure. The first three are
 * also defined in record_file_commands.cpp, so the two files can't be linked together.
 */
#include "lib/commands/commands.h"

namespace barnlow::commands {

Reply append_events(const AppHandle&, const DecodedArgs&) { return not_built("append_events"); }
Reply load_log(const AppHandle&, const DecodedArgs&) { return not_built("load_log"); }
Reply set_aside_log(const AppHandle&, const DecodedArgs&) { return not_built("set_aside_log"); }
Reply device_id(const AppHandle&, const DecodedArgs&) { return not_built("device_id"); }

}  // namespace barnlow::commands
