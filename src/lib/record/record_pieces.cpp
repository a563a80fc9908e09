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

bool is_object_line(std::string_view line) {
  if (line.size() < 2 || line.front() != '{' || line.back() != '}') return false;
  std::size_t depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c < 0x20 || c > 0x7E) return false;
    if (quoted) {
      if (c == '\\') {
        if (++i == line.size() || line[i] < 0x20 || line[i] > 0x7E) return false;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // The first bracket may close only at the line's end.
      if (depth == 0 || (--depth == 0 && i + 1 != line.size())) return false;
    }
  }
  return depth == 0 && !quoted;
}

namespace {

// Gathers a piece's texts in file order.
class PieceTexts {
 public:
  void plain(std::string_view lines) {
    if (lines.empty()) return;
    close_records();
    texts_.push_back({std::string(lines), 0});
  }

  void record(std::string_view line) {
    records_text_.push_back(records_ == 0 ? '[' : ',');
    if (records_ > 0) records_text_.push_back('\n');
    records_text_.append(line);
    ++records_;
  }

  std::vector<PieceText> done() {
    close_records();
    return std::move(texts_);
  }

 private:
  void close_records() {
    if (records_ == 0) return;
    records_text_ += ']';
    texts_.push_back({std::move(records_text_), records_});
    records_text_.clear();
    records_ = 0;
  }

  std::vector<PieceText> texts_;
  std::string records_text_;
  std::size_t records_ = 0;
};

}  // namespace

std::vector<PieceText> piece_texts(std::string_view lines) {
  PieceTexts texts;
  std::size_t run = 0;  // where the run of plain lines not yet taken starts
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t feed = lines.find('\n', start);
    const std::size_t end = feed == std::string_view::npos ? lines.size() : feed + 1;
    const std::string_view line = lines.substr(start, end - start);
    const std::string_view content = line.substr(0, feed == std::string_view::npos ? line.size() : line.size() - 1);
    if (is_object_line(content)) {
      texts.plain(lines.substr(run, start - run));
      texts.record(content);
      run = end;
    } else if (!all_ascii(line)) {
      texts.plain(lines.substr(run, start - run));
      if (is_valid_utf8(line)) {
        texts.plain(line);
      } else {
        texts.plain(lossy_utf8(line));
      }
      run = end;
    }
    start = end;
  }
  texts.plain(lines.substr(run));
  return texts.done();
}

RecordPieceReader::RecordPieceReader(platform::File file, std::size_t piece_bytes)
    : file_(std::move(file)), piece_bytes_(std::max(piece_bytes, kByteOrderMark.size())), at_end_(!file_.is_open()) {}

platform::Result RecordPieceReader::next(std::vector<PieceText>& texts) {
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
