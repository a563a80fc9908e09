/*
 * Appends to, loads and sets aside the record file in the data folder. The commands share no state
 * in memory; the file itself is the only link between them. Setting the log aside moves it into
 * the backups folder, after which loading answers an empty text and the next append starts a new
 * file.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include "lib/text/utf8_text.h"
#include "lib/commands/commands.h"
#include "lib/text/os_error.h"
#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/platform/platform.h"
#include "lib/record/record_batch.h"

namespace barnlow::commands {
namespace fs = std::filesystem;

namespace {

// A set-aside within the same second as an earlier one takes the next free suffix.
constexpr int kSetAsideNameTries = 1000;

// The first attempt carries no suffix: 1700000000 gives "set-aside-1700000000.jsonl", and attempt
// 2 gives "set-aside-1700000000-2.jsonl".
std::string set_aside_name(long long seconds, int attempt) {
  std::string name = "set-aside-" + std::to_string(seconds);
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".jsonl";
}

}  // namespace

Reply append_events(const AppHandle&, const DecodedArgs& args) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  const fs::path file = folder.path / kRecordFileName;

  auto last = platform::last_byte(file);
  // When the file ends without a line feed, as after an interrupted write, the batch must start
  // with one, or its first record would join that last line. A missing or empty file has no last
  // byte and needs none.
  const bool lead_line_feed = last.has_value() && *last != '\n';

  platform::File out(file, platform::FileMode::append);
  if (!out.is_open()) return Reply::failure(file_error_text(out.open_result(), file));

  auto batch = build_record_batch(args.list("lines"), lead_line_feed);
  if (!batch) return Reply::failure("bad record");
  if (auto wrote = out.write_all(*batch); !wrote.ok()) return Reply::failure(os_error_text(wrote));
  // Success is answered only once the bytes have been forced to the disk.
  if (auto flushed = out.flush_to_disk(); !flushed.ok()) return Reply::failure(os_error_text(flushed));
  return Reply::success();
}

Reply load_log(const AppHandle&, const DecodedArgs&) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  const fs::path file = folder.path / kRecordFileName;
  std::string text;
  if (auto read = platform::read_whole_file(file, text); !read.ok()) {
    // Only a missing file is an empty log; anything else must not pass for one.
    if (read.code() == std::errc::no_such_file_or_directory) return Reply::success("");
    return Reply::failure(file_error_text(read, file));
  }
  // Damaged bytes become U+FFFD, so only the lines holding them are lost.
  if (is_valid_utf8(text)) return Reply::success(std::move(text));
  return Reply::success(lossy_utf8(text));
}

Reply set_aside_log(const AppHandle&, const DecodedArgs&) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  const fs::path file = folder.path / kRecordFileName;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // With no log there is nothing to move; the empty text stands in for the backup's path.
  if (!fs::exists(status)) return Reply::success("");
  if (!fs::is_regular_file(status)) return Reply::failure(file_error_text(platform::Result::failure(platform::Failure::not_regular_file), file));

  const fs::path backups = folder.path / kBackupsFolderName;
  fs::create_directories(backups, ec);
  if (ec) return Reply::failure(os_error_text(ec));

  const auto since_epoch = platform::now().time_since_epoch();
  // A clock set before 1970 counts as 0, which keeps a minus sign out of the name.
  const long long seconds = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count());
  platform::Result moved;
  for (int attempt = 1; attempt <= kSetAsideNameTries; ++attempt) {
    const fs::path target = backups / set_aside_name(seconds, attempt);
    moved = platform::move_no_replace(file, target);
    if (moved.ok()) return Reply::success(lossy_utf8(target.native()));
    // Only a taken name leads to the next suffix; any other error ends the loop and is answered
    // below.
    if (moved.code() != std::errc::file_exists) break;
  }
  return Reply::failure(os_error_text(moved));
}

}  // namespace barnlow::commands
