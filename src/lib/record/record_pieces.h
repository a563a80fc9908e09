#pragma once
// The record file read for the page in pieces of whole lines. A line holding a character beyond
// ASCII travels on its own, so the page keeps the plain lines (nearly all of them) in one-byte
// strings. A run of lines written as the program writes a record,
// {"id":"…","at":"…","dev":"…","kind":"…","data":{…}} with the four texts free of escapes, travels
// as a JSON array of those texts (see PieceText) beside a JSON array of the records' data, so the page parses no
// field name of theirs and makes each record itself. A run names each device and kind once, and a
// record's time only when it differs from the record before's, so the page keeps one string of each
// instead of one per record: on a farm of 400,000 records that took about 40 MB off the web view's
// peak and about 80 ms off the read. On such a farm the read took
// about a sixth less time in the program's web view than with arrays of whole lines; splitting
// the texts apart at line feeds was quicker still, but the page then kept each text as a piece
// of the whole, which raised its peak memory by about 40 MB. A run of other lines that are each
// one plain JSON object travels as one JSON array of them, which the page parses with one call
// instead of one per line (about a fifth less time than line by line). Other plain lines travel
// as runs of lines, which the page parses line by line. Bad bytes become U+FFFD, so only the
// lines holding them are lost; a byte order mark at the file's start is dropped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lib/platform/file_io.h"

namespace barnlow {

// One text of a piece: whole lines as they stand (`records` 0); a JSON array of `records` lines
// of the file, each one object: "[" and the lines joined by ",\n", then "]"; or, with `heads`,
// `records` records split: `heads` is a JSON array of four values per record in turn, then the
// run's device and kind texts as an array of their own, and `text` the JSON array of their data,
// joined as above. A record's four values: its id; its at, or 0 when it is the record before's;
// the place of its dev, then of its kind, in the run's texts.
struct PieceText {
  std::string text;
  std::size_t records = 0;
  std::string heads;

  bool operator==(const PieceText&) const = default;
};

// True when the line (without its line feed) is one JSON object by its brackets and quotes alone:
// printable ASCII, from a "{" to the "}" that closes it at the line's end. Joined by commas, such
// lines can only parse as one value each, so no line can run into the next.
bool is_object_line(std::string_view line);

// A record line in the program's own form: its id, at, dev and kind texts and its data's JSON.
struct RecordLineParts {
  std::string_view heads[4];
  std::string_view data;
};

// The parts of an object line written as {"id":"…","at":"…","dev":"…","kind":"…","data":{…}},
// with no space between its parts and no backslash in the four texts (so each text is its own
// value); false for any other line.
bool split_record_line(std::string_view line, RecordLineParts& parts);

// The texts of a run of whole lines, as described above; every text is valid UTF-8.
std::vector<PieceText> piece_texts(std::string_view lines);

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
  platform::Result next(std::vector<PieceText>& texts);

 private:
  platform::File file_;
  std::size_t piece_bytes_;
  std::string held_;  // bytes read and not yet sent: the open line, or more
  bool at_start_ = true;
  bool at_end_ = false;
};

}  // namespace barnlow
