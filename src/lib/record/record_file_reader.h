#pragma once
// The record file opened for the pages to read as a stream, as load_log would read it:
// a missing file is an empty log, anything that is not a regular file is refused.
#include <string>

namespace barnlow {

struct RecordFileReader {
  int fd = -1;        // open for reading, owned by the caller; -1 when there is nothing to read
  std::string error;  // the failure text, as load_log answers it; empty otherwise
  bool ok() const { return error.empty(); }
};

// Opens the data folder's record file for reading. No record file: no descriptor and no error.
RecordFileReader open_record_file_reader();

}  // namespace barnlow
