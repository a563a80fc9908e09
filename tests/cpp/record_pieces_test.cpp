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
  *out << (text.records == 0 ? "lines " : std::to_string(text.records) + (text.heads.empty() ? " records " : " split records "))
       << ::testing::PrintToString(text.heads) << " " << ::testing::PrintToString(text.text);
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

PieceText lines(std::string text) { return {std::move(text), 0, {}}; }
PieceText records(std::string text, std::size_t count) { return {std::move(text), count, {}}; }
PieceText split(std::string heads, std::string data, std::size_t count) { return {std::move(data), count, std::move(heads)}; }

// The parts of `text` between the separators.
std::vector<std::string> split_text(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + separator.size();
  }
}

// The values of a JSON array as the host joins them: "[" and the values joined by ",\n", then "]".
std::vector<std::string> array_values(const std::string& array) { return split_text(array.substr(1, array.size() - 2), ",\n"); }

// The values of split records' heads as the host writes them: texts with no escapes, numbers,
// and the array of names that ends them, whose texts are given after the others.
std::vector<std::string> head_values(const std::string& heads) {
  std::vector<std::string> values;
  for (std::size_t i = 1; i < heads.size();) {
    const char c = heads[i];
    if (c == '"') {
      const std::size_t end = heads.find('"', i + 1);
      values.push_back(heads.substr(i + 1, end - i - 1));
      i = end + 1;
    } else if (c == ',' || c == '[' || c == ']') {
      ++i;
    } else {
      const std::size_t end = heads.find_first_of(",]", i);
      values.push_back("#" + heads.substr(i, end - i));
      i = end;
    }
  }
  return values;
}

// The id, at, dev and kind of each split record, from their heads.
std::vector<std::string> head_texts(const std::string& heads, std::size_t records) {
  const std::vector<std::string> values = head_values(heads);
  EXPECT_GE(values.size(), records * 4);
  if (values.size() < records * 4) return {};
  const std::vector<std::string> names(values.begin() + static_cast<long>(records * 4), values.end());
  const auto name = [&](const std::string& number) {
    const std::size_t at = std::stoul(number.substr(1));
    EXPECT_LT(at, names.size());
    return at < names.size() ? names[at] : std::string();
  };
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < records; ++i) {
    const std::string& at = values[i * 4 + 1];
    EXPECT_TRUE(at != "#0" || i > 0) << "the run's first at is written out";
    texts.push_back(values[i * 4]);
    texts.push_back(at == "#0" ? texts[texts.size() - 4] : at);
    texts.push_back(name(values[i * 4 + 2]));
    texts.push_back(name(values[i * 4 + 3]));
  }
  return texts;
}

// The lines of the file a text stands for: an array's records each on a line of its own, split
// records put together again.
std::string file_lines(const PieceText& text) {
  if (text.records == 0) return text.text;
  std::string out;
  const std::vector<std::string> values = array_values(text.text);
  if (text.heads.empty()) {
    for (const std::string& value : values) out += value + "\n";
    return out;
  }
  const std::vector<std::string> heads = head_texts(text.heads, text.records);
  EXPECT_EQ(heads.size(), values.size() * 4);
  for (std::size_t i = 0; i < values.size() && i * 4 + 3 < heads.size(); ++i) {
    out += "{\"id\":\"" + heads[i * 4] + "\",\"at\":\"" + heads[i * 4 + 1] + "\",\"dev\":\"" + heads[i * 4 + 2] +
           "\",\"kind\":\"" + heads[i * 4 + 3] + "\",\"data\":" + values[i] + "}\n";
  }
  return out;
}

// A record line as the program writes it.
std::string record_line(const std::string& id, const std::string& data = "{}", const std::string& at = "2026-01-02T03:04:05.000Z",
                        const std::string& dev = "pc1", const std::string& kind = "note") {
  return "{\"id\":\"" + id + "\",\"at\":\"" + at + "\",\"dev\":\"" + dev + "\",\"kind\":\"" + kind + "\",\"data\":" + data + "}";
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

TEST(RecordPieces, RecordLinesAsTheProgramWritesThemTravelSplitInTheirOwnRuns) {
  const std::string a = record_line("e1", "{\"uid\":\"u1\",\"n\":[1,{\"x\":\"}\"}]}");
  const std::string b = record_line("e2");
  const std::string c = record_line("e3", "{}", "2026-01-02T03:04:06.000Z", "ph,2", "note");
  const std::string d = record_line("e4", "{}", "2026-01-02T03:04:06.000Z", "pc1", "chore.done");
  // An at is written once for a run of records with that at; each device and kind once for the run.
  EXPECT_EQ(piece_texts(a + "\n" + b + "\n" + c + "\n" + d + "\n"),
            std::vector<PieceText>{split(R"(["e1","2026-01-02T03:04:05.000Z",0,1,"e2",0,0,1,"e3","2026-01-02T03:04:06.000Z",2,1,)"
                                         R"("e4",0,0,3,["pc1","note","ph,2","chore.done"]])",
                                         "[{\"uid\":\"u1\",\"n\":[1,{\"x\":\"}\"}]},\n{},\n{},\n{}]", 4)});
  // Each form keeps its own runs, in the file's order; each run writes its first at and its names anew.
  EXPECT_EQ(piece_texts(a + "\n{\"a\":1}\nx\n" + b),
            (std::vector<PieceText>{split(R"(["e1","2026-01-02T03:04:05.000Z",0,1,["pc1","note"]])", "[{\"uid\":\"u1\",\"n\":[1,{\"x\":\"}\"}]}]", 1),
                                    records("[{\"a\":1}]", 1), lines("x\n"),
                                    split(R"(["e2","2026-01-02T03:04:05.000Z",0,1,["pc1","note"]])", "[{}]", 1)}));

  RecordLineParts parts;
  ASSERT_TRUE(split_record_line(b, parts));
  EXPECT_EQ(parts.heads[0], "e2");
  EXPECT_EQ(parts.heads[3], "note");
  EXPECT_EQ(parts.data, "{}");
  ASSERT_TRUE(split_record_line(R"({"id":"","at":"","dev":"","kind":"","data":{"a":"\u00e9"}})", parts));
  EXPECT_EQ(parts.data, R"({"a":"\u00e9"})");
  // Any other form, or a text the page could not take as it stands, goes the whole line's way.
  for (const char* line : {
           R"({"id":"e\"1","at":"t","dev":"d","kind":"k","data":{}})",   // an escape in a text
           R"({"id":"e1","at":"t","dev":"d","kind":"k\u0041","data":{}})",
           R"({"at":"t","id":"e1","dev":"d","kind":"k","data":{}})",      // another order
           R"({"id":"e1","at":"t","kind":"k","data":{}})",                // no device
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":{},"x":1})",  // a field after the data
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":[]})",      // data that is no object
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":null})",
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":{}}})",
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":{})",
           R"({"id":"e1", "at":"t","dev":"d","kind":"k","data":{}})",     // a space
           R"({"id":1,"at":"t","dev":"d","kind":"k","data":{}})",
           "{\"id\":\"e\t1\",\"at\":\"t\",\"dev\":\"d\",\"kind\":\"k\",\"data\":{}}",
           "{\"id\":\"e\xC3\xA9" "1\",\"at\":\"t\",\"dev\":\"d\",\"kind\":\"k\",\"data\":{}}",
           "{\"id\":\"e1\",\"at\":\"t\",\"dev\":\"d\",\"kind\":\"k\",\"data\":{\"a\":\"\xC3\xA9\"}}",
           R"({"id":"e1","at":"t","dev":"d","kind":"k","data":)", R"({"id":"e1)", ""}) {
    EXPECT_FALSE(split_record_line(line, parts)) << line;
  }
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
  for (int i = 0; i < 40; ++i) {
    whole += "{\"id\":\"p" + std::to_string(i) + "\"}\n";
    if (i % 3 == 0) {
      whole += record_line("r" + std::to_string(i), "{\"n\":" + std::to_string(i) + "}",
                           "2026-01-02T03:04:0" + std::to_string(i / 12) + ".000Z", i % 2 == 0 ? "pc1" : "ph2",
                           i % 5 == 0 ? "note" : "weight") + "\n";
    }
    // Runs of records, with repeated and new ats, devices and kinds.
    if (i % 7 == 0) whole += record_line("s" + std::to_string(i), "{}", "2026-01-02T03:04:0" + std::to_string(i / 12) + ".000Z", "ph2") + "\n";
  }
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
        // Each line of an array is an object line; each of split records a record line.
        if (!piece_text.heads.empty()) {
          RecordLineParts parts;
          for (std::size_t start = 0; start < text.size(); start = text.find('\n', start) + 1) {
            EXPECT_TRUE(split_record_line(std::string_view(text).substr(start, text.find('\n', start) - start), parts));
          }
        } else if (piece_text.records > 0) {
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
