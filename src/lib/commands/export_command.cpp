/*
 * Writes the files sent by a page into a newly claimed export folder and answers with that
 * folder's path. The task decodes its own arguments, then write_export stops at the first failure
 * and its reply goes out as the single answer.
 */
#include <string>

#include "lib/commands/command_table.h"
#include "lib/commands/commands.h"
#include "lib/text/os_error.h"
#include "lib/export/export_folder.h"
#include "lib/export/file_name.h"
#include "lib/export/photo_copy.h"
#include "lib/photos/base64.h"
#include "lib/platform/file_io.h"

namespace barnlow::commands {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBase64Prefix = "base64:";

Reply write_export(const DecodedArgs& args) {
  auto base = export_base();
  if (!base.ok()) return Reply::failure(base.error);
  auto folder = claim_export_folder(base.path / kExportsFolder, sanitize_file_name(args.text("folder")));
  if (!folder.ok()) return Reply::failure(folder.error);

  // Files are written in name order. A failure returns at once, and nothing here removes those
  // already written.
  for (const auto& [name, content] : args.map("files")) {
    const fs::path target = folder.path / sanitize_file_name(name);
    platform::Result written;
    // The prefix marks binary content: "base64:AAEC" is written as the bytes 0, 1 and 2, while
    // other content is written as it came.
    if (content.starts_with(kBase64Prefix)) {
      auto bytes = decode_base64(std::string_view(content).substr(kBase64Prefix.size()));
      if (!bytes) return Reply::failure("bad photo data");
      written = platform::write_whole_file(target, *bytes);
    } else {
      written = platform::write_whole_file(target, content);
    }
    if (!written.ok()) return Reply::failure(os_error_text(written));
  }
  // An absent flag also differs from false, so photos are copied unless the page sends false.
  if (args.flag("photos") != false) copy_photos(folder.path);
  return Reply::success(folder.path.string());
}

}  // namespace

void export_files_task(CommandCall call) {
  // The table row supplies the specs, so it must keep this name: entry is used without a null
  // test.
  const CommandEntry* entry = find_command("export_files");
  DecodeResult decoded = decode_arguments(entry->name, call.args, entry->args);
  if (decoded.error) {
    call.answer.send(Reply::failure(*decoded.error));
    return;
  }
  call.answer.send(write_export(decoded.args));
}

}  // namespace barnlow::commands
