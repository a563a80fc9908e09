#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/record/record_pieces.h"
#include "lib/text/utf8_text.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;

namespace {

bool ascii_only(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Every piece of `file` read with pieces of about `piece_bytes`.
std::vector<std::vector<std::string>> read_all(const fs::path& file, std::size_t piece_bytes) {
  RecordPieceReader reader(platform::File(file, platform::FileMode::read), piece_bytes);
  std::vector<std::vector<std::string>> pieces;
  for (;;) {
    std::vector<std::string> texts;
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

TEST(RecordPieces, PlainRunsTravelTogetherAndOtherLinesAlone) {
  EXPECT_EQ(piece_texts(""), std::vector<std::string>{});
  EXPECT_EQ(piece_texts("{\"a\":1}\n{\"b\":2}\n"), std::vector<std::string>{"{\"a\":1}\n{\"b\":2}\n"});
  EXPECT_EQ(piece_texts("a\nCaf\xC3\xA9\nb\nc\n\xF0\x9F\x90\x84\nd"),
            (std::vector<std::string>{"a\n", "Caf\xC3\xA9\n", "b\nc\n", "\xF0\x9F\x90\x84\n", "d"}));
  // Bad bytes become U+FFFD on their line only; NUL bytes are kept as they are.
  EXPECT_EQ(piece_texts(std::string("x\n\xC3(\nnul\0z\n", 11)),
            (std::vector<std::string>{"x\n", "\xEF\xBF\xBD(\n", std::string("nul\0z\n", 6)}));
}

TEST(RecordPieces, AnyPieceSizeReadsTheWholeFileInWholeLines) {
  TempFolder folder;
  const fs::path file = folder.path() / "barnlow-log.jsonl";
  std::string whole = "\xEF\xBB\xBF{\"id\":\"e1\",\"name\":\"Caf\xC3\xA9 \xF0\x9F\x90\x84\"}\n\n   \nnot json {\r\n";
  whole += std::string(300, 'x') + "\n" + "{\"id\":\"e2\",\"n\":\"\xE2\x80\xBA\"}\n{\"bad\":\"\xFF\"}\n";
  for (int i = 0; i < 40; ++i) whole += "{\"id\":\"p" + std::to_string(i) + "\"}\n";
  whole += "{\"last\":\"no line feed\"}";
  write_file(file, whole);
  const std::string expected = lossy_utf8(whole.substr(3));

  for (std::size_t piece_bytes : {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{64},
                                  std::size_t{301}, std::size_t{4096}, RecordPieceReader::kPieceBytes}) {
    SCOPED_TRACE("piece bytes " + std::to_string(piece_bytes));
    std::string joined;
    for (const auto& texts : read_all(file, piece_bytes)) {
      ASSERT_FALSE(texts.empty());
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(is_valid_utf8(text));
        // Only the file's very last text may end without a line feed.
        if (text.back() != '\n') EXPECT_EQ(joined.size() + text.size(), expected.size());
        // A text with other characters is one line.
        if (!ascii_only(text)) EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        joined += text;
      }
    }
    EXPECT_EQ(joined, expected);
  }
}

TEST(RecordPieces, NoFileAndAnEmptyFileReadAsNothing) {
  std::vector<std::string> texts{"left over"};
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
  EXPECT_EQ(read_all(file, 16), (std::vector<std::vector<std::string>>{{lossy_utf8("\xEF\xBB")}}));
}
