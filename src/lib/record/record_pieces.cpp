#include "lib/record/record_pieces.h"

#include <algorithm>
#include <utility>

#include "lib/text/utf8_text.h"

namespace barnlow {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The least one read asks of the file while a piece still waits for its line's end.
constexpr std::size_t kLeastRead = 64 << 10;

bool all_ascii(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

std::vector<std::string> piece_texts(std::string_view lines) {
  std::vector<std::string> texts;
  std::size_t run = 0;  // where the run of plain lines not yet taken starts
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t feed = lines.find('\n', start);
    const std::size_t end = feed == std::string_view::npos ? lines.size() : feed + 1;
    const std::string_view line = lines.substr(start, end - start);
    if (!all_ascii(line)) {
      if (start > run) texts.emplace_back(lines.substr(run, start - run));
      texts.push_back(is_valid_utf8(line) ? std::string(line) : lossy_utf8(line));
      run = end;
    }
    start = end;
  }
  if (lines.size() > run) texts.emplace_back(lines.substr(run));
  return texts;
}

RecordPieceReader::RecordPieceReader(platform::File file, std::size_t piece_bytes)
    : file_(std::move(file)), piece_bytes_(std::max(piece_bytes, kByteOrderMark.size())), at_end_(!file_.is_open()) {}

platform::Result RecordPieceReader::next(std::vector<std::string>& texts) {
  texts.clear();
  while (!at_end_ && (held_.size() < piece_bytes_ || held_.find('\n') == std::string::npos)) {
    const std::size_t want = std::max(piece_bytes_ - std::min(piece_bytes_, held_.size()), kLeastRead);
    const std::size_t had = held_.size();
    held_.resize(had + want);
    std::size_t got = 0;
    const platform::Result read = file_.read_some(held_.data() + had, want, got);
    held_.resize(had + got);
    if (!read.ok()) return read;
    if (got == 0) at_end_ = true;
  }
  // The first piece holds the file's first three bytes, or the whole file.
  if (std::exchange(at_start_, false) && held_.starts_with(kByteOrderMark)) held_.erase(0, kByteOrderMark.size());
  const std::size_t cut = at_end_ ? held_.size() : held_.rfind('\n') + 1;
  texts = piece_texts(std::string_view(held_).substr(0, cut));
  held_.erase(0, cut);
  return {};
}

}  // namespace barnlow
