#pragma once
// The record file opened for the pages to read as a stream, as load_log would read it:
// a missing file is an empty log, anything that is not a regular file is refused.
#include <string>

#include "lib/platform/file_io.h"

namespace barnlow {

struct RecordFileReader {
  platform::File file;  // open for reading; not open when there is nothing to read
  std::string error;    // the failure text, as load_log answers it; empty otherwise
  bool ok() const { return error.empty(); }
};

// Opens the data folder's record file for reading. No record file: nothing open and no error.
RecordFileReader open_record_file_reader();

}  // namespace barnlow
