#pragma once
// Scripts the shell puts into the main window's top frame before the pages' own.
#include <string>
#include <string_view>

namespace barnlow {

// Name of the script message handler behind the bridge.
inline constexpr const char* kBridgeHandler = "barnlow";
// Name of the script message handler that hands the page the record file's pieces.
inline constexpr const char* kRecordsHandler = "barnlowRecords";

// The `hostBridge` global; every message it sends carries `token`. Its `readRecords(piece)`
// asks for a piece of the record file with `records_token` (an empty text: no such member).
std::string bridge_script(std::string_view token, std::string_view records_token);

// The notification service's page script with its Windows switch unset.
std::string_view notification_page_script_template();

// Replaces every Windows placeholder of the notification script by `value`.
std::string with_windows_switch(std::string_view script, std::string_view value);

}  // namespace barnlow
