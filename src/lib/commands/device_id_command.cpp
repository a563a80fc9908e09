/*
 * Answers with the device id kept in a text file of the data folder. When that file cannot be
 * read, is not valid UTF-8 or holds only white space, a new id is made and written. The new id is
 * answered only after the write succeeds.
 */
#include <string>

#include "lib/text/utf8_text.h"
#include "lib/commands/commands.h"
#include "lib/text/os_error.h"
#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/platform/platform.h"
#include "lib/text/unicode_text.h"

namespace barnlow::commands {

namespace {

constexpr const char* kDeviceIdFile = "device-id.txt";

// "d" and the clock's nanoseconds since 1970, mixed with the process id, in lower-case hex.
std::string new_device_id() {
  const auto since_epoch = platform::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
  // A clock at or before 1970 counts as zero. The process id is shifted up 7 bits before the XOR,
  // so process 1 flips the bit worth 128.
  unsigned __int128 n = nanos > 0 ? static_cast<unsigned __int128>(nanos) : 0;
  n ^= static_cast<unsigned __int128>(platform::process_id()) << 7;
  std::string digits;
  // Takes the lowest four bits first and inserts at the front: 419 gives "3", "a3", then "1a3".
  // Testing at the end yields "0" for zero.
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[static_cast<unsigned>(n & 0xF)]);
    n >>= 4;
  } while (n != 0);
  return "d" + digits;
}

}  // namespace

Reply device_id(const AppHandle&, const DecodedArgs&) {
  auto folder = data_dir();
  if (!folder.ok()) return Reply::failure(folder.error);
  const auto file = folder.path / kDeviceIdFile;

  std::string stored;
  if (platform::read_whole_file(file, stored).ok() && is_valid_utf8(stored)) {
    // Only the answer is trimmed, so a trailing line break in the file does no harm and the file
    // stays as it is.
    auto id = trim_white_space(stored);
    if (!id.empty()) return Reply::success(std::string(id));
  }
  std::string id = new_device_id();
  if (auto written = platform::write_whole_file(file, id); !written.ok()) {
    return Reply::failure(file_error_text(written, file));
  }
  return Reply::success(id);
}

}  // namespace barnlow::commands
