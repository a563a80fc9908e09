/*
 * Checks a path, link or number from a page and hands it to the operating system. A failed check
 * answers with a fixed text before any platform call, and platform results become replies through
 * answer().
 */
#include <filesystem>
#include <string>

#include "lib/commands/commands.h"
#include "lib/commands/handoff_rules.h"
#include "lib/platform/platform.h"

namespace barnlow::commands {
namespace fs = std::filesystem;

namespace {

Reply answer(const platform::Result& result) {
  return result.ok() ? Reply::success() : Reply::failure(result.message());
}

}  // namespace

Reply open_folder(const AppHandle&, const DecodedArgs& args) {
  const fs::path path = args.text("path");
  std::error_code ec;
  // The error-code form of status does not throw, so a missing path, an unreadable one and a plain
  // file all get this same reply.
  if (!fs::is_directory(fs::status(path, ec))) return Reply::failure("the folder isn't there");
  return answer(platform::show_folder(path));
}

Reply open_link(const AppHandle&, const DecodedArgs& args) {
  const std::string& url = args.text("url");
  if (!is_web_link(url)) return Reply::failure("not a web link");
  return answer(platform::launch_uri(url));
}

Reply open_tel(const AppHandle&, const DecodedArgs& args) {
  const std::string& number = args.text("number");
  if (!is_phone_number(number)) return Reply::failure("not a phone number");
  // The scheme is added here, so the check above sees the bare number: "123" would be launched as
  // "tel:123".
  return answer(platform::launch_uri("tel:" + number));
}

Reply show_and_mail(const AppHandle&, const DecodedArgs& args) {
  const fs::path path = args.text("path");
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec || !fs::exists(status) || fs::is_directory(status)) return Reply::failure("the file isn't there");
  // The file is shown before the mail opens, and if that fails no mail is started.
  if (auto shown = platform::show_file_selected(path); !shown.ok()) return answer(shown);
  const std::string& mailto = args.text("mailto");
  // A text that is not a mail link still counts as success, because the file has already been
  // shown.
  if (!is_mail_link(mailto)) return Reply::success();
  return answer(platform::launch_uri(mailto));
}

Reply voice_typing(const AppHandle&, const DecodedArgs&) { return answer(platform::press_voice_typing_keys()); }

}  // namespace barnlow::commands
