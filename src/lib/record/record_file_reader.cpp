#include "lib/record/record_file_reader.h"

#include <fcntl.h>

#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/text/os_error.h"

namespace barnlow {

RecordFileReader open_record_file_reader() {
  auto folder = data_dir();
  if (!folder.ok()) return {-1, folder.error};
  const auto file = folder.path / kRecordFileName;
  RecordFileReader reader;
  if (auto ec = platform::open_regular_file(file, O_RDONLY, reader.fd)) {
    if (ec != std::errc::no_such_file_or_directory) reader.error = file_error_text(ec, file);
  }
  return reader;
}

}  // namespace barnlow
