#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "lib/record/record_pieces.h"
#include "lib/text/utf8_text.h"
#include "support/host_support.h"

using namespace barnlow;

namespace barnlow {
void PrintTo(const PieceText& text, std::ostream* out) {
  *out << (text.records == 0 ? "lines " : std::to_string(text.records) + " records ") << ::testing::PrintToString(text.text);
}
}  // namespace barnlow
using namespace barnlow::testing;

namespace {

bool ascii_only(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

PieceText lines(std::string text) { return {std::move(text), 0}; }
PieceText records(std::string text, std::size_t count) { return {std::move(text), count}; }

// The lines of the file a text stands for: an array's records each on a line of its own.
std::string file_lines(const PieceText& text) {
  if (text.records == 0) return text.text;
  std::string out;
  const std::string inner = text.text.substr(1, text.text.size() - 2);
  for (std::size_t start = 0;;) {
    const std::size_t comma = inner.find(",\n", start);
    out += inner.substr(start, comma - start) + "\n";
    if (comma == std::string::npos) return out;
    start = comma + 2;
  }
}

// Every piece of `file` read with pieces of about `piece_bytes`.
std::vector<std::vector<PieceText>> read_all(const fs::path& file, std::size_t piece_bytes) {
  RecordPieceReader reader(platform::File(file, platform::FileMode::read), piece_bytes);
  std::vector<std::vector<PieceText>> pieces;
  for (;;) {
    std::vector<PieceText> texts;
    EXPECT_TRUE(reader.next(texts).ok());
    if (texts.empty()) return pieces;
    pieces.push_back(std::move(texts));
    if (pieces.size() > 10000) {
      ADD_FAILURE() << "the read never ends";
      return pieces;
    }
  }
}

}  // namespace

TEST(RecordPieces, ObjectLinesTravelAsArraysPlainRunsTogetherAndOtherLinesAlone) {
  EXPECT_EQ(piece_texts(""), std::vector<PieceText>{});
  EXPECT_EQ(piece_texts("{\"a\":1}\n{\"b\":[2]}\n"), std::vector<PieceText>{records("[{\"a\":1},\n{\"b\":[2]}]", 2)});
  EXPECT_EQ(piece_texts("a\n{\"x\":1}\nCaf\xC3\xA9\nb\nc\n\xF0\x9F\x90\x84\n{}\nd"),
            (std::vector<PieceText>{lines("a\n"), records("[{\"x\":1}]", 1), lines("Caf\xC3\xA9\n"), lines("b\nc\n"),
                                    lines("\xF0\x9F\x90\x84\n"), records("[{}]", 1), lines("d")}));
  // Bad bytes become U+FFFD on their line only; NUL bytes are kept as they are, on lines read one by one.
  EXPECT_EQ(piece_texts(std::string("x\n\xC3(\nnul\0z\n{\"n\":\"\0\"}\n", 21)),
            (std::vector<PieceText>{lines("x\n"), lines("\xEF\xBF\xBD(\n"), lines(std::string("nul\0z\n{\"n\":\"\0\"}\n", 16))}));
  // The last line may end without a line feed.
  EXPECT_EQ(piece_texts("{}\n{\"a\":1}"), std::vector<PieceText>{records("[{},\n{\"a\":1}]", 2)});
}

TEST(RecordPieces, ObjectLinesAreThoseThatCannotRunIntoTheirNeighbours) {
  for (const char* line : {"{}", "{\"a\":1}", "{\"a\":{\"b\":[1,{\"c\":null}]}}", "{\"s\":\"}{][,\\\"\\\\\"}",
                           "{\"u\":\"\\u00e9\"}", "{\"a\" : 1 }", "{\"a\":1,\"b\":2}"}) {
    EXPECT_TRUE(is_object_line(line)) << line;
  }
  // Not one object closed at the end, or a character the page would read differently from a plain line.
  for (const char* line : {"", "{", "}", "[]", "x{}", "{} ", " {}", "{},{}", "{\"a\":1}}", "{\"a\":[1}", "{\"a\":\"}",
                           "{\"a\":\"\\\"}", "{\"a\":1}\r", "{\"a\":\"\t\"}", "{\"a\":\"\xC3\xA9\"}", "{\"a\":[}]}",
                           "{\"a\":\"x\\"}) {
    EXPECT_FALSE(is_object_line(line)) << line;
  }
}

TEST(RecordPieces, AnyPieceSizeReadsTheWholeFileInWholeLines) {
  TempFolder folder;
  const fs::path file = folder.path() / "barnlow-log.jsonl";
  std::string whole = "\xEF\xBB\xBF{\"id\":\"e1\",\"name\":\"Caf\xC3\xA9 \xF0\x9F\x90\x84\"}\n\n   \nnot json {\r\n";
  whole += std::string(300, 'x') + "\n" + "{\"id\":\"e2\",\"n\":\"\xE2\x80\xBA\"}\n{\"bad\":\"\xFF\"}\n";
  for (int i = 0; i < 40; ++i) whole += "{\"id\":\"p" + std::to_string(i) + "\"}\n";
  whole += "{\"last\":\"no line feed\"}";
  write_file(file, whole);
  // An array of records gives its last one a line feed, the file's last line too.
  const std::string expected = lossy_utf8(whole.substr(3)) + "\n";

  for (std::size_t piece_bytes : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{64},
                                  std::size_t{301}, std::size_t{4096}, RecordPieceReader::kPieceBytes}) {
    SCOPED_TRACE("piece bytes " + std::to_string(piece_bytes));
    std::string joined;
    for (const auto& texts : read_all(file, piece_bytes)) {
      ASSERT_FALSE(texts.empty());
      for (const PieceText& piece_text : texts) {
        const std::string text = file_lines(piece_text);
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(is_valid_utf8(piece_text.text));
        EXPECT_EQ(text.back(), '\n');
        // A text with other characters is one line.
        if (!ascii_only(text)) EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        // Each line of an array is an object line.
        if (piece_text.records > 0) {
          EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(piece_text.records));
          for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
            EXPECT_TRUE(is_object_line(std::string_view(text).substr(start, text.find('\n', start) - start)));
          }
        }
        joined += text;
      }
    }
    EXPECT_EQ(joined, expected);
  }
}

TEST(RecordPieces, NoFileAndAnEmptyFileReadAsNothing) {
  std::vector<PieceText> texts{lines("left over")};
  RecordPieceReader none{platform::File()};
  EXPECT_TRUE(none.next(texts).ok());
  EXPECT_TRUE(texts.empty());

  TempFolder folder;
  const fs::path file = folder.path() / "barnlow-log.jsonl";
  for (const char* content : {"", "\xEF\xBB\xBF"}) {
    write_file(file, content);
    EXPECT_TRUE(read_all(file, 16).empty()) << content;
  }
  // Part of a mark is no mark: its bytes are kept, as bad bytes.
  write_file(file, "\xEF\xBB");
  EXPECT_EQ(read_all(file, 16), (std::vector<std::vector<PieceText>>{{lines(lossy_utf8("\xEF\xBB"))}}));
}
