/*
 * Runs export_files against a temporary home and compares the folders and files it leaves behind.
 * An export cleans the folder name, picks a free name under "Barnlow Exports", writes the given
 * files and then copies the saved photos unless told not to. Failures are checked for what remains
 * on disk as well as for their text: bad arguments leave nothing, while bad contents leave what
 * was already written.
 */
#include <gtest/gtest.h>

#include "lib/export/file_name.h"
#include "lib/photos/base64.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

// Each test gets a new home, so numbered folders from one test can't affect the next. Documents
// has to exist beforehand, because the export uses another base folder without it.
struct ExportWriter : ::testing::Test {
  TempHome home;
  fs::path documents() const { return home.home() / "Documents"; }
  fs::path exports() const { return documents() / "Barnlow Exports"; }
  void SetUp() override { fs::create_directories(documents()); }
  // A null `photos` leaves the key out altogether, which tests the default; false is passed on as
  // given.
  Reply export_files(const std::string& folder, json files, json photos = nullptr) {
    json args = {{"folder", folder}, {"files", std::move(files)}};
    if (!photos.is_null()) args["photos"] = photos;
    return run("export_files", std::move(args));
  }
  // Written straight into the data folder, without the photo commands. The contents only need to
  // differ, so that a mixed-up copy would be noticed.
  void save_photos() {
    write_file(home.data_folder() / "photos" / "p1.jpg", "one");
    write_file(home.data_folder() / "photos" / "p1-t.jpg", "preview");
  }
};

}  // namespace

// Characters outside the permitted set are dropped, not replaced, so the words on either side
// close up: "Farm/Report" becomes "FarmReport". Letters and numbers are meant in the Unicode
// sense: an Arabic digit, a Roman numeral and a fraction all stay, while an emoji goes.
TEST(FileName, KeepsLettersNumbersBracketsAndFewMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"Farm/Report: 2024?\"x\"<>|*\\", "FarmReport 2024x"},
      {"\xC3\x89levage-\xC3\xA9t\xC3\xA9_1.csv", "\xC3\x89levage-\xC3\xA9t\xC3\xA9_1.csv"},
      {"\xD9\xA3 \xE2\x85\xAB \xC2\xBD \xE5\x86\x9C\xE5\x9C\xBA", "\xD9\xA3 \xE2\x85\xAB \xC2\xBD \xE5\x86\x9C\xE5\x9C\xBA"},
      {"cow \xF0\x9F\x90\x84\t\n!", "cow "},
      {"..", ".."},
      {"money-lines (Taxes).csv", "money-lines (Taxes).csv"},
      {"/:?", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(sanitize_file_name(in), out) << in;
}

TEST_F(ExportWriter, SameNameLandsInNumberedFolders) {
  std::vector<std::string> answers;
  // Each round writes its own number, so the content also shows which export landed in which
  // folder. Numbering starts at 2, as the first export takes the plain name.
  for (int i = 0; i < 3; ++i) {
    auto r = export_files("Barnlow export 2025-03-01", {{"a.csv", std::to_string(i)}});
    ASSERT_TRUE(Succeeds(r));
    answers.push_back(r.value);
  }
  EXPECT_EQ(answers[0], (exports() / "Barnlow export 2025-03-01").string());
  EXPECT_EQ(answers[1], (exports() / "Barnlow export 2025-03-01 (2)").string());
  EXPECT_EQ(answers[2], (exports() / "Barnlow export 2025-03-01 (3)").string());
  EXPECT_EQ(read_file(fs::path(answers[2]) / "a.csv"), "2");
}

TEST_F(ExportWriter, WritesCleanedNamesAndDecodedContents) {
  const std::string pdf = "%PDF-1.4 \x01\x02\xFF binary";
  // Separators are removed before the path is built, so "sub/dir\list.csv" becomes one file and no
  // subfolder. Only a lower-case "base64:" marks encoded content; "BASE64:abc" is saved as plain
  // text, and the bare prefix gives a file of zero bytes.
  auto r = export_files("Herd: \"spring\"?", {{"sub/dir\\list.csv", "Tag,Name\r\n1,Bess\r\n"},
                                                {"print.pdf", "base64:" + encode_base64(pdf)},
                                                {"empty.bin", "base64:"},
                                                {"shout.txt", "BASE64:abc"}});
  ASSERT_TRUE(Succeeds(r));
  const fs::path folder = exports() / "Herd spring";
  EXPECT_EQ(r.value, folder.string());
  EXPECT_EQ(read_file(folder / "subdirlist.csv"), "Tag,Name\r\n1,Bess\r\n");
  EXPECT_EQ(read_file(folder / "print.pdf"), pdf);
  EXPECT_TRUE(fs::exists(folder / "empty.bin"));
  EXPECT_EQ(fs::file_size(folder / "empty.bin"), 0u);
  EXPECT_EQ(read_file(folder / "shout.txt"), "BASE64:abc");
  // Four entries for four files: no photos were saved, so no photos folder is added.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
}

TEST_F(ExportWriter, BadBase64EndsTheExportAfterTheFolderIsMade) {
  save_photos();
  // A JSON object keeps its keys sorted, so a.txt is written before b.bin fails and c.txt is never
  // reached. The "-" is not in the standard base64 alphabet.
  auto r = export_files("x", {{"a.txt", "kept"}, {"b.bin", "base64:ab-cd"}, {"c.txt", "never"}});
  EXPECT_TRUE(FailsWith(r, "bad photo data"));
  EXPECT_EQ(read_file(exports() / "x" / "a.txt"), "kept");
  EXPECT_FALSE(fs::exists(exports() / "x" / "c.txt"));
  // Photos exist in the data folder, so the missing subfolder shows that the export stopped before
  // the copying step.
  EXPECT_FALSE(fs::exists(exports() / "x" / "photos"));
}

TEST_F(ExportWriter, CopiesPhotosUnlessTold) {
  // An export of no files still makes its folder and succeeds, and with no saved photos there is
  // no empty photos folder in it.
  auto none = export_files("no photos yet", json::object());
  ASSERT_TRUE(Succeeds(none));
  EXPECT_FALSE(fs::exists(fs::path(none.value.get<std::string>()) / "photos"));

  save_photos();
  auto with = export_files("with", json::object());
  ASSERT_TRUE(Succeeds(with));
  EXPECT_EQ(read_file(exports() / "with" / "photos" / "p1.jpg"), "one");
  EXPECT_EQ(read_file(exports() / "with" / "photos" / "p1-t.jpg"), "preview");

  ASSERT_TRUE(Succeeds(export_files("without", json::object(), false)));
  EXPECT_TRUE(fs::is_directory(exports() / "without"));
  EXPECT_FALSE(fs::exists(exports() / "without" / "photos"));
}

TEST_F(ExportWriter, ArgumentErrorsCreateNothing) {
  // The valid a.csv isn't written either, because the arguments are decoded in full before the
  // export begins. Not even the parent folder is made.
  auto r = export_files("x", {{"a.csv", "1"}, {"b.csv", 2}});
  EXPECT_TRUE(FailsWith(r, "invalid args `files` for command `export_files`: invalid type: integer `2`, expected a string"));
  EXPECT_TRUE(FailsWith(run("export_files", {{"files", json::object()}}),
                        "invalid args `folder` for command `export_files`: command export_files missing required key folder"));
  EXPECT_FALSE(fs::exists(exports()));
}

// An empty name added to the exports path is the exports folder itself. That folder doesn't exist
// yet, so the first export takes it. The second finds it taken and adds the number to the empty
// name, which gives " (2)" with a leading space.
TEST_F(ExportWriter, ANameThatCleansToNothing) {
  auto first = export_files("???", {{"a.csv", "1"}});
  ASSERT_TRUE(Succeeds(first));
  EXPECT_EQ(first.value, exports().string());
  EXPECT_EQ(read_file(exports() / "a.csv"), "1");
  auto second = export_files("//", {{"a.csv", "2"}});
  ASSERT_TRUE(Succeeds(second));
  EXPECT_EQ(second.value, (exports() / " (2)").string());
  EXPECT_EQ(read_file(exports() / "a.csv"), "1");
}

TEST_F(ExportWriter, FailsWhenEveryNameIsTaken) {
  fs::create_directories(exports() / "full");
  // With the plain name, 2 to 999 fill all 999 names an export may try.
  for (int n = 2; n <= 999; ++n) fs::create_directories(exports() / ("full (" + std::to_string(n) + ")"));
  // Swaps one folder in the middle for a file. If only folders counted as taken, the export would
  // stop at this number instead of running out of names.
  fs::remove(exports() / "full (500)");
  write_file(exports() / "full (500)", "a file takes a name too");
  write_file(exports() / "full (999)" / "a.csv", "old");
  EXPECT_TRUE(FailsWith(export_files("full", {{"a.csv", "new"}}), "every export folder name is taken"));
  // The last name tried must not be reused, so its old content has to survive.
  EXPECT_EQ(read_file(exports() / "full (999)" / "a.csv"), "old");
}

TEST_F(ExportWriter, WithoutDocumentsTheDataFolderIsTheBase) {
  // This works because the folder is still empty; fs::remove refuses a directory with entries.
  fs::remove(documents());
  auto r = export_files("x", {{"a.csv", "1"}});
  ASSERT_TRUE(Succeeds(r));
  EXPECT_EQ(r.value, (home.data_folder() / "Barnlow Exports" / "x").string());
  EXPECT_EQ(read_file(home.data_folder() / "Barnlow Exports" / "x" / "a.csv"), "1");
}

TEST_F(ExportWriter, OtherCommandsAreAnsweredWhileAnExportWrites) {
  json files = json::object();
  // Large enough that the export is still writing when the checks below run. Four base64
  // characters give three bytes, so 16 MiB of text becomes 12 MiB on disk.
  const std::string big = "base64:" + std::string(16 << 20, 'A');
  for (int i = 0; i < 4; ++i) files["part" + std::to_string(i) + ".bin"] = big;
  auto exporting = start("export_files", {{"folder", "big"}, {"files", std::move(files)}}, test_app());

  auto listed = start("list_photos", json::object());
  // A wait of zero seconds means list_photos had answered by the time start returned, without
  // queueing behind the export.
  ASSERT_EQ(listed.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_TRUE(Succeeds(listed.get()));
  EXPECT_EQ(exporting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  ASSERT_EQ(exporting.wait_for(std::chrono::seconds(120)), std::future_status::ready);
  EXPECT_TRUE(Succeeds(exporting.get()));
  EXPECT_EQ(fs::file_size(exports() / "big" / "part3.bin"), size_t{12} << 20);
}
