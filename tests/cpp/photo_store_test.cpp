/*
 * Drives the photo commands against a temporary home and looks at the files they leave behind. A
 * picture arrives as base64 text, is decoded and checked, goes to a side file first and ends up as
 * a .jpg in the photos folder; reading turns it back into base64. Tests mix command calls with
 * direct changes to the folder, so they also cover files that the save command would not have
 * written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "lib/photos/base64.h"
#include "support/host_support.h"

using namespace barnlow;
using namespace barnlow::testing;
using nlohmann::json;

namespace {

struct PhotoStore : ::testing::Test {
  TempHome home;
  fs::path photos() const { return home.data_folder() / "photos"; }
  static std::string bytes(size_t n) {
    std::string b(n, '\0');
    // The step of 7 runs through all 256 byte values before repeating, zero bytes included. A
    // shorter result is the beginning of a longer one, so two pictures differ by their length.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<char>(i * 7 + 3);
    return b;
  }
  Reply save(const std::string& id, const std::string& data) { return run("save_photo", {{"id", id}, {"data", data}}); }
  std::vector<std::string> listed() {
    auto ids = run("list_photos").value.get<std::vector<std::string>>();
    // A folder is read in no fixed order, so the ids are sorted before they are compared.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

// Found from this source file's own path: two parents up from `tests/cpp/` is `tests/`, which
// holds the fixtures.
const fs::path kJpeg = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "barn-48x32.jpg";

}  // namespace

TEST(Base64, DecodesLenientlyAndRefusesForeignBytes) {
  const std::string plain = "any carnal pleasure.";
  const std::string encoded = encode_base64(plain);
  EXPECT_EQ(encoded, "YW55IGNhcm5hbCBwbGVhc3VyZS4=");
  const std::string variants[] = {encoded, "YW55IGNh\r\ncm5hbCBw\r\nbGVhc3VyZS4=", "YW55 IGNh=cm5h bCBwbGVhc3VyZS4",
                                  "=YW55IGNhcm5hbCBwbGVhc3VyZS4==== \n"};
  // Line breaks, spaces and `=` are skipped wherever they stand, even before the first symbol.
  for (const auto& text : variants) EXPECT_EQ(decode_base64(text), plain) << text;
  // A tab is refused although a space is not, and so are `-` and `_` from the URL form of base64
  // and a whole data URL.
  for (const char* foreign : {"YW55-IGNh", "YW55_IGNh", "data:image/jpeg;base64,YW55", "YW55\tIGNh", "YW55.",
                              "YW55\xC3\xA9"}) {
    EXPECT_EQ(decode_base64(foreign), std::nullopt) << foreign;
  }
  // Two symbols carry 12 bits: the first 8 make the letter A and the other 4 are dropped, so
  // padding isn't needed.
  EXPECT_EQ(decode_base64("QQ"), "A");
  EXPECT_EQ(decode_base64("QUJDR"), "ABC");  // a lone last symbol adds nothing
  EXPECT_EQ(decode_base64(" =\r\n"), "");
  EXPECT_EQ(encode_base64(""), "");
  EXPECT_EQ(encode_base64("ab"), "YWI=");
}

TEST_F(PhotoStore, AJpegRoundTripsByteIdentical) {
  const std::string jpeg = read_file(kJpeg);
  ASSERT_GT(jpeg.size(), 100u);
  std::string wrapped = encode_base64(jpeg);
  // Breaks the text into lines of 76 symbols. The step is 78 because the two inserted characters
  // push the rest along.
  for (size_t at = 76; at < wrapped.size(); at += 78) wrapped.insert(at, "\r\n");

  ASSERT_TRUE(Succeeds(save("Barn-Cat-01", wrapped)));
  EXPECT_EQ(read_file(photos() / "Barn-Cat-01.jpg"), jpeg);
  auto r = run("read_photo", {{"id", "Barn-Cat-01"}});
  ASSERT_TRUE(Succeeds(r));
  EXPECT_EQ(r.value, encode_base64(jpeg));
  EXPECT_EQ(decode_base64(r.value.get<std::string>()), jpeg);
}

TEST_F(PhotoStore, HundredByteFloor) {
  EXPECT_TRUE(FailsWith(save("p1", encode_base64(bytes(99))), "empty photo"));
  // The size is checked before anything touches the disk, so a refused save doesn't even create
  // the folder. 99 bytes fail and 100 pass.
  EXPECT_FALSE(fs::exists(photos()));
  EXPECT_TRUE(Succeeds(save("p1", encode_base64(bytes(100)))));
  EXPECT_EQ(read_file(photos() / "p1.jpg"), bytes(100));
}

TEST_F(PhotoStore, ChecksComeInOrder) {
  // Both the id and the data are bad here, and the data is reported. The next call shows the size
  // coming second, which leaves the id for last.
  EXPECT_TRUE(FailsWith(save("bad id", "$$$"), "bad photo data"));
  EXPECT_TRUE(FailsWith(save("bad id", encode_base64(bytes(10))), "empty photo"));
  for (const char* id : {"", "a.b", "a b", "a/b", "../x", "caf\xC3\xA9"}) {
    EXPECT_TRUE(FailsWith(save(id, encode_base64(bytes(120))), "bad photo id")) << id;
    EXPECT_TRUE(FailsWith(run("read_photo", {{"id", id}}), "bad photo id")) << id;
    EXPECT_TRUE(FailsWith(run("delete_photo", {{"id", id}}), "bad photo id")) << id;
  }
}

TEST_F(PhotoStore, ReadOfAMissingOrEmptyPhoto) {
  EXPECT_TRUE(FailsWith(run("read_photo", {{"id", "never"}}), "No such file or directory (os error 2)"));
  // The failed read has still created the photos folder, unlike a refused save or a listing.
  EXPECT_TRUE(fs::is_directory(photos()));
  EXPECT_TRUE(fs::is_empty(photos()));
  write_file(photos() / "blank.jpg", "");
  EXPECT_EQ(run("read_photo", {{"id", "blank"}}).value, "");
}

TEST_F(PhotoStore, ListingKeepsOnlyJpgNames) {
  EXPECT_EQ(listed(), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(photos()));
  ASSERT_TRUE(Succeeds(save("p7", encode_base64(bytes(300)))));
  ASSERT_TRUE(Succeeds(save("p7-t", encode_base64(bytes(150)))));
  // The ending is matched by exact case and needs a name before it, so `X.JPG` and `.jpg` are left
  // out. Listing doesn't apply the id rules: `a.b` appears although it could not be saved, and so
  // does a folder named `dir.jpg`.
  for (const char* other : {"X.JPG", "y.jpeg", ".jpg", "a.b.jpg", "notes.txt"}) write_file(photos() / other, "x");
  fs::create_directories(photos() / "dir.jpg");
  EXPECT_EQ(listed(), (std::vector<std::string>{"a.b", "dir", "p7", "p7-t"}));
}

TEST_F(PhotoStore, DeletingKeepsPreviewsUnlessAsked) {
  ASSERT_TRUE(Succeeds(save("p7", encode_base64(bytes(300)))));
  ASSERT_TRUE(Succeeds(save("p7-t", encode_base64(bytes(150)))));
  EXPECT_TRUE(FailsWith(run("delete_photo", {{"id", "p7-t"}}), "previews are kept"));
  EXPECT_TRUE(FailsWith(run("delete_photo", {{"id", "p7-t"}, {"preview", false}}), "previews are kept"));
  // The `-t` ending alone marks a preview, even with nothing before it.
  EXPECT_TRUE(FailsWith(run("delete_photo", {{"id", "-t"}}), "previews are kept"));
  EXPECT_TRUE(fs::exists(photos() / "p7-t.jpg"));
  EXPECT_TRUE(Succeeds(run("delete_photo", {{"id", "p7-t"}, {"preview", true}})));
  // A null `preview` is accepted like a missing one; p7 is a full picture, so it needs no
  // permission.
  EXPECT_TRUE(Succeeds(run("delete_photo", {{"id", "p7"}, {"preview", nullptr}})));
  EXPECT_EQ(listed(), std::vector<std::string>{});
  EXPECT_EQ(run("delete_photo", {{"id", "p7"}}).value, nullptr);
}

TEST_F(PhotoStore, DeletingRemovesOnlyFiles) {
  fs::create_directories(photos() / "stray.jpg");
  EXPECT_TRUE(FailsWith(run("delete_photo", {{"id", "stray"}}), "Is a directory (os error 21)"));
  EXPECT_TRUE(fs::is_directory(photos() / "stray.jpg"));
}

TEST_F(PhotoStore, AFailedSaveKeepsTheEarlierPicture) {
  ASSERT_TRUE(Succeeds(save("p1", encode_base64(bytes(200)))));
  ASSERT_TRUE(Succeeds(save("p1", encode_base64(bytes(300)))));
  EXPECT_EQ(read_file(photos() / "p1.jpg"), bytes(300));

  // Block the side file the new picture is written to first.
  const fs::path side = photos() / (".p1.jpg." + std::to_string(::getpid()) + ".tmp");
  // A folder under the side file's exact name makes the save fail before p1.jpg is touched. The
  // name holds this process's id, so the commands must run inside the test process.
  fs::create_directories(side);
  EXPECT_TRUE(FailsWith(save("p1", encode_base64(bytes(400))), side.string() + " is not a regular file"));
  EXPECT_EQ(read_file(photos() / "p1.jpg"), bytes(300));
  fs::remove(side);
  EXPECT_EQ(listed(), std::vector<std::string>{"p1"});
  // Counts every entry in the folder, including leftovers that the listing would hide because they
  // don't end in .jpg.
  EXPECT_EQ(std::distance(fs::directory_iterator(photos()), fs::directory_iterator()), 1);
}
