/*
 * Opens the record file in the data folder and reports a failure as text in the answer.
 */
#include "lib/record/record_file_reader.h"

#include "lib/data_folder.h"
#include "lib/platform/file_io.h"
#include "lib/text/os_error.h"

namespace barnlow {

RecordFileReader open_record_file_reader() {
  auto folder = data_dir();
  if (!folder.ok()) return {{}, folder.error};
  const auto file = folder.path / kRecordFileName;
  RecordFileReader reader{platform::File(file, platform::FileMode::read), {}};
  const platform::Result& opened = reader.file.open_result();
  // A missing file passes without an error, so ok() alone doesn't say that the file is open.
  if (!opened.ok() && opened.code() != std::errc::no_such_file_or_directory) {
    reader.error = file_error_text(opened, file);
  }
  return reader;
}

}  // namespace barnlow
