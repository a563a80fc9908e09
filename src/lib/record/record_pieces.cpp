/*
 * Cuts the record file into pieces at line ends and turns each piece into texts in file order.
 * next() fills held_, takes the complete lines and keeps the rest for the following call.
 * piece_texts sorts lines into three forms: a record split into heads and data, a whole object
 * line, or plain text. PieceTexts joins neighbours of either record form into a JSON array.
 */
#include "lib/record/record_pieces.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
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

// Tests the shape, not the full grammar: printable ASCII, closed quotes, and brackets balanced by
// count. "{}{}" fails at its second character, where the depth is back at 0 too early.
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

// The keys must come in exactly this order and spacing. parts gets views into the line's bytes,
// and may be partly filled when the answer is false.
bool split_record_line(std::string_view line, RecordLineParts& parts) {
  static constexpr std::string_view kBefore[4] = {"{\"id\":\"", "\",\"at\":\"", "\",\"dev\":\"", "\",\"kind\":\""};
  static constexpr std::string_view kData = "\",\"data\":";
  std::size_t at = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    if (line.substr(at, kBefore[k].size()) != kBefore[k]) return false;
    at += kBefore[k].size();
    // Backslashes are refused below, so the first quote found is the one that closes the text.
    const std::size_t end = line.find('"', at);
    if (end == std::string_view::npos) return false;
    const std::string_view text = line.substr(at, end - at);
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E && c != '\\'; });
    if (!plain) return false;
    parts.heads[k] = text;
    // Left at the closing quote, because the next key text starts with it: with the id "a", at
    // goes from 7 to 8, then to 16 past the next key.
    at = end;
  }
  if (line.substr(at, kData.size()) != kData) return false;
  at += kData.size();
  if (line.size() < at + 1 || line.back() != '}') return false;
  parts.data = line.substr(at, line.size() - 1 - at);
  // A further member after data fails here, as {},"x":{} closes its first bracket too early.
  return is_object_line(parts.data);
}

namespace {

// Gathers a piece's texts in file order: a run of one form is closed when a line of another comes.
class PieceTexts {
 public:
  void plain(std::string_view lines) {
    // Returns before closing the runs, because piece_texts also passes the empty gap between
    // neighbouring records, which must not end their run.
    if (lines.empty()) return;
    close_runs();
    texts_.push_back({std::string(lines), 0, {}});
  }

  void record(std::string_view line) {
    close_split();
    add_to_array(records_text_, records_, line);
  }

  // Two records with ids a and b that share the at text t, device d and kind k give the heads
  // ["a","t",0,1,"b",0,0,1,["d","k"]]. The 0 right after "b" repeats the at text before it; the
  // other numbers index the list at the end.
  void split(const RecordLineParts& parts) {
    close_records();
    heads_.append(split_records_ == 0 ? "[\"" : ",\"");
    heads_.append(parts.heads[0]);
    heads_.append("\",");
    // last_at_ outlives its run, so a run's first record must write its text in full.
    if (split_records_ > 0 && parts.heads[1] == last_at_) {
      heads_.push_back('0');
    } else {
      last_at_ = parts.heads[1];
      append_quoted(heads_, last_at_);
    }
    for (std::size_t k = 2; k < 4; ++k) {
      heads_.push_back(',');
      heads_.append(std::to_string(name_number(parts.heads[k])));
    }
    add_to_array(data_text_, split_records_, parts.data);
  }

  std::vector<PieceText> done() {
    close_runs();
    return std::move(texts_);
  }

 private:
  static void append_quoted(std::string& out, std::string_view text) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
  }

  // The device or kind text's place in the run's list of them, added there when new.
  std::size_t name_number(std::string_view name) {
    const auto found = name_numbers_.find(name);
    if (found != name_numbers_.end()) return found->second;
    const std::size_t number = names_.size();
    names_.emplace_back(name);
    name_numbers_.emplace(std::string(name), number);
    return number;
  }

  static void add_to_array(std::string& array, std::size_t& count, std::string_view value) {
    array.push_back(count == 0 ? '[' : ',');
    if (count > 0) array.push_back('\n');
    array.append(value);
    ++count;
  }

  void close_runs() {
    close_records();
    close_split();
  }

  void close_records() {
    if (records_ == 0) return;
    records_text_ += ']';
    texts_.push_back({std::move(records_text_), records_, {}});
    records_text_.clear();
    records_ = 0;
  }

  void close_split() {
    if (split_records_ == 0) return;
    data_text_ += ']';
    for (std::size_t i = 0; i < names_.size(); ++i) {
      heads_.append(i == 0 ? ",[" : ",");
      append_quoted(heads_, names_[i]);
    }
    heads_ += "]]";
    texts_.push_back({std::move(data_text_), split_records_, std::move(heads_)});
    data_text_.clear();
    heads_.clear();
    names_.clear();
    name_numbers_.clear();
    split_records_ = 0;
  }

  // Looks up a name by a view of it, without making a string first.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::vector<PieceText> texts_;
  std::string records_text_;
  std::size_t records_ = 0;
  std::string heads_;
  std::string data_text_;
  std::size_t split_records_ = 0;
  std::string last_at_;  // the at text of the run's record before
  std::vector<std::string> names_;  // the run's device and kind texts, each once, in order of coming
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> name_numbers_;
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
    RecordLineParts parts;
    if (split_record_line(content, parts)) {
      texts.plain(lines.substr(run, start - run));
      texts.split(parts);
      run = end;
    } else if (is_object_line(content)) {
      texts.plain(lines.substr(run, start - run));
      texts.record(content);
      run = end;
    } else if (!all_ascii(line)) {
      // ASCII lines are valid UTF-8 and simply wait in the run; this line goes out alone, so that
      // a repair touches no other.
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
  // Reads on until there is a full piece and at least one line feed, so a line longer than a piece
  // makes the piece grow.
  while (!at_end_ && (held_.size() < piece_bytes_ || held_.find('\n') == std::string::npos)) {
    // With a piece of 100000 bytes and 30000 held this asks for 70000; with 90000 held, for 65536.
    // The inner min keeps the unsigned subtraction from wrapping when more than a piece is held.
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
  // Before the file's end the loop has made sure of a line feed, so cut is at least 1; at the end
  // a last line without one goes out too.
  const std::size_t cut = at_end_ ? held_.size() : held_.rfind('\n') + 1;
  texts = piece_texts(std::string_view(held_).substr(0, cut));
  // Must follow piece_texts, which reads held_ through a view and copies what it keeps.
  held_.erase(0, cut);
  return {};
}

}  // namespace barnlow
