#pragma once
// The record file read for the page in pieces of whole lines, as texts the page parses as they
// stand. Runs of plain ASCII lines travel as one text each; a line holding any other character
// travels on its own, so the page keeps the plain lines (nearly all of them) in one-byte strings.
// Bad bytes become U+FFFD, so only the lines holding them are lost; a byte order mark at the
// file's start is dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib/platform/file_io.h"

namespace barnlow {

// The texts of a run of whole lines, as described above; every text is valid UTF-8.
std::vector<std::string> piece_texts(std::string_view lines);

class RecordPieceReader {
 public:
  // About how many bytes of the file one piece holds; a piece ends at a line's end. While the page
  // read a farm of 400,000 records, the host's peak memory rose above an empty start by about
  // 45 MB with pieces of 2 MiB, 30 MB with 1 MiB and 19 MB with 512 KiB (the strings a piece is
  // handed over in are made by the host's own script engine, which frees them only after a while);
  // the read took about the same time with each.
  static constexpr std::size_t kPieceBytes = 1 << 20;

  // Reads `file`; one that is not open reads as an empty log.
  explicit RecordPieceReader(platform::File file, std::size_t piece_bytes = kPieceBytes);

  // The next piece's texts; none once the file is read to its end.
  platform::Result next(std::vector<std::string>& texts);

 private:
  platform::File file_;
  std::size_t piece_bytes_;
  std::string held_;  // bytes read and not yet sent: the open line, or more
  bool at_start_ = true;
  bool at_end_ = false;
};

}  // namespace barnlow
