// The relay over HTTPS on loopback: every action, its proofs, its promises and its caps.
#include <sqlite3.h>

#include "relay_limits.h"

#include <algorithm>

#include "relay_fixture.h"

namespace relay::testing {
namespace {

// 32 characters, because AES-256 takes a key of exactly that many bytes.
const std::string kKey(32, 'k');  // the farm key of the sealed test items

// The id stays readable beside the sealed fields, since the relay tells items apart by it. Each
// call draws a new IV, so the same text sealed twice gives different data.
json event_item(const std::string& id, const std::string& plaintext = "{}") {
  json item = seal(kKey, plaintext);
  item["id"] = id;
  return item;
}

// Flattens the batches of a pull into one array, keeping batch order and the order inside each
// batch, so tests can index items as they were pushed. The reply must be a successful one that
// holds "batches".
json items_of(const json& pull) {
  json all = json::array();
  for (const json& batch : pull["batches"]) {
    for (const json& item : batch["items"]) all.push_back(item);
  }
  return all;
}

std::vector<std::string> names(const json& list) { return list.get<std::vector<std::string>>(); }

bool has(const json& list, const std::string& id) {
  const auto v = names(list);
  return std::find(v.begin(), v.end(), id) != v.end();
}

// The relay is handed only this digest, so both the invite and the join have to derive it from the
// same letters.
std::string code_digest(const std::string& name) { return sha256_hex("invite-test|" + name); }

// What a sitter's page proves a link with: a digest of its secret and PIN (the relay keeps its digest).
std::string sitter_proof(const std::string& secret, const std::string& pin) {
  // The PIN is part of the digest, so a wrong PIN gives a well-formed proof that simply doesn't
  // match. A link without a PIN uses an empty one.
  return sha256_hex("sitter-proof-test|" + secret + "|" + pin);
}

TEST_F(RelayTest, PingAnswersWithItsNameAndTime) {
  const Answer a = call("ping");
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.body["ok"], true);
  // Equality with the test's own clock shows that the relay takes its time from now_ms and not
  // from the system, which the tests about expiry depend on.
  EXPECT_EQ(a.body["now"], now_.load());
  EXPECT_NE(a.body.dump().find("Barnlow"), std::string::npos);
}

TEST_F(RelayTest, EveryActionOfAFarmAnswersTheFieldsTheProgramReads) {
  const Proof pc = new_farm();
  const Proof phone = other_device(pc, "phone");

  // Create again with the same token (a joining device) is accepted.
  Proof phone_create{pc.farm, "", phone.device};
  // The token is in the body and not in a header here, just as in the first create; a farm that
  // exists accepts it when it is the same one.
  EXPECT_EQ(call("create", {}, json{{"tok", pc.token}}, &phone_create).status, 200);

  // push / pull
  const json push = {{"items", json::array({event_item("e1", "{\"kind\":\"a\"}"), event_item("e2")})}};
  Answer a = call("push", {}, push, &pc);
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(a.body["ok"], true);
  a = call("pull", {{"since", "0"}}, std::nullopt, &phone);
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(items_of(a.body).size(), 2u);
  EXPECT_EQ(open_sealed(kKey, items_of(a.body)[0]), "{\"kind\":\"a\"}");
  EXPECT_TRUE(a.body["last"].is_number());
  EXPECT_EQ(a.body["more"], false);
  EXPECT_EQ(a.body["v"], 1);
  // "last" is the cursor for the next pull. Asking since that number gives nothing new and the
  // same number back, so a device that is up to date can repeat the call without losing its place.
  const int64_t last = a.body["last"];
  a = call("pull", {{"since", std::to_string(last)}}, std::nullopt, &phone);
  EXPECT_TRUE(items_of(a.body).empty());
  EXPECT_EQ(a.body["last"], last);

  // hello / photos / photo / ack / want / delphoto
  a = call("hello", {}, json{{"dev", pc.device}, {"keeper", true}}, &pc);
  ASSERT_EQ(a.status, 200) << a.body.dump();
  // The phone hasn't said hello yet, but its create and pull already count it as a device. A limit
  // of 0 in the options is reported as null.
  EXPECT_EQ(a.body["devices"], 2);
  EXPECT_TRUE(a.body["limit"].is_null());
  const json picture = seal(kKey, "/9j/4AAQSkZJRg==");
  EXPECT_EQ(call("photo", {{"id", "pabc-1"}}, picture, &pc).status, 200);
  // The preview is stored under the picture's id with "-t" added. The ack below names only the
  // picture, so only "pabc-1" is done; deleting the picture later takes the preview with it.
  EXPECT_EQ(call("photo", {{"id", "pabc-1-t"}}, seal(kKey, "preview"), &pc).status, 200);
  a = call("photo", {{"id", "pabc-1"}}, std::nullopt, &phone);
  ASSERT_EQ(a.status, 200);
  EXPECT_EQ(open_sealed(kKey, a.body), "/9j/4AAQSkZJRg==");
  EXPECT_EQ(call("want", {}, json{{"dev", phone.device}, {"ids", {"pother"}}}, &phone).status, 200);
  EXPECT_EQ(call("ack", {}, json{{"dev", pc.device}, {"ids", {"pabc-1"}}}, &pc).status, 200);
  a = call("photos", {}, std::nullopt, &phone);
  ASSERT_EQ(a.status, 200);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(names(a.body["ids"]), (std::vector<std::string>{"pabc-1", "pabc-1-t"}));
  EXPECT_EQ(names(a.body["done"]), std::vector<std::string>{"pabc-1"});
  EXPECT_EQ(names(a.body["wanted"]), std::vector<std::string>{"pother"});
  EXPECT_EQ(call("delphoto", {}, json{{"ids", {"pabc-1"}}}, &pc).status, 200);
  a = call("photos", {}, std::nullopt, &phone);
  EXPECT_TRUE(a.body["ids"].empty()) << a.body.dump();
  EXPECT_EQ(call("photo", {{"id", "pabc-1"}}, std::nullopt, &phone).status, 404);

  // sit.put / sit.inbox / sit.done / sit.unlock / sit.stop
  const json guide = seal(kKey, "guide");
  // "until" is in Unix seconds while the test clock is in milliseconds: 1,800,000,000,000 ms is
  // 1,800,000,000 s, so the link has 100,000,000 seconds left. "ph" is the digest of the proof, so
  // the proof itself isn't handed over when the link is made.
  a = call("sit.put", {{"sid", "s1"}},
           json{{"until", 1'900'000'000}, {"iv", guide["iv"]}, {"data", guide["data"]},
                {"ph", sha256_hex(sitter_proof("secret", ""))}, {"np", true}},
           &pc);
  ASSERT_EQ(a.status, 200) << a.body.dump();
  // A sitter's report, as the sitter's page sends it.
  a = call("sit.report", {{"sid", "s1"}}, json{{"proof", "x"}, {"id", "r1"}, {"iv", "aXY="}, {"data", "ZGF0YQ=="}});
  EXPECT_EQ(a.status, 400) << a.body.dump();
  // 64 hex digits have the shape of a proof, so this one gets as far as the comparison and is
  // refused with 403. The "x" before it fails on its shape with 400.
  EXPECT_EQ(call("sit.report", {{"sid", "s1"}},
                 json{{"proof", std::string(64, 'a')}, {"id", "r1"}, {"iv", "aXY="}, {"data", "ZGF0YQ=="}}).status,
            403);
  a = call("sit.report", {{"sid", "s1"}},
           json{{"proof", sitter_proof("secret", "")}, {"id", "r1"}, {"iv", "aXY="}, {"data", "ZGF0YQ=="}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  a = call("sit.inbox", {{"sid", "s1"}}, std::nullopt, &pc);
  ASSERT_EQ(a.status, 200);
  // One wrong proof was counted above, and that isn't enough to lock the link.
  EXPECT_EQ(a.body["lock"], 0);
  EXPECT_EQ(a.body["more"], false);
  ASSERT_EQ(a.body["items"].size(), 1u);
  EXPECT_EQ(a.body["items"][0]["id"], "r1");
  EXPECT_EQ(a.body["items"][0]["iv"], "aXY=");
  EXPECT_EQ(call("sit.done", {{"sid", "s1"}}, json{{"ids", {"r1"}}}, &pc).status, 200);
  EXPECT_TRUE(call("sit.inbox", {{"sid", "s1"}}, std::nullopt, &pc).body["items"].empty());
  EXPECT_EQ(call("sit.unlock", {{"sid", "s1"}}, json::object(), &pc).status, 200);
  // With no body, call() sends a GET, and sit.stop accepts that; sit.unlock above is posted with
  // an empty object.
  EXPECT_EQ(call("sit.stop", {{"sid", "s1"}}, std::nullopt, &pc).status, 200);

  // retire
  a = call("retire", {}, json{{"dev", phone.device}}, &pc);
  ASSERT_EQ(a.status, 200);
  EXPECT_EQ(a.body["devices"], 1);
  EXPECT_TRUE(a.body.contains("limit"));

  // Every reply carries the relay's time.
  EXPECT_EQ(a.body["now"], now_.load());
}

TEST_F(RelayTest, InviteIsFoundByItsDigestWithoutProofAndLivesThirtyMinutes) {
  const json sealed = seal(kKey, "{\"v\":1}");
  const std::string code = code_digest("H4XBR6TN");
  // No Proof is passed, so neither farm nor token nor device goes along: whoever joins has nothing
  // but the code.
  Answer a = call("invite", {}, json{{"code", code}, {"iv", sealed["iv"]}, {"data", sealed["data"]}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  now_ += 29 * 60 * 1000;
  a = call("join", {{"code", code}});
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(a.body["iv"], sealed["iv"]);
  EXPECT_EQ(a.body["data"], sealed["data"]);
  EXPECT_EQ(call("join", {{"code", code_digest("H4XBR6TM")}}).status, 404);
  // 29 minutes plus this one make exactly 30, so the invite is already gone at the full half hour
  // and not just after it.
  now_ += 60 * 1000;
  a = call("join", {{"code", code}});
  EXPECT_EQ(a.status, 404);
  EXPECT_EQ(a.body["ok"], false);
  EXPECT_EQ(a.body["error"], "That code didn't unlock - Check the letters");
}

TEST_F(RelayTest, TokenAndDeviceProofsAreChecked) {
  const Proof pc = new_farm();
  Proof wrong = pc;
  wrong.token = sha256_hex("someone else");
  Answer a = call("pull", {{"since", "0"}}, std::nullopt, &wrong);
  EXPECT_EQ(a.status, 403);
  EXPECT_EQ(a.body["ok"], false);
  EXPECT_FALSE(a.body["error"].get<std::string>().empty());
  Proof no_token = pc;
  no_token.token.clear();
  // A missing token is refused like a wrong one, with 403. A missing device is a malformed
  // request, 400, and an unknown farm is 404, so the three cases stay apart for the caller.
  EXPECT_EQ(call("push", {}, json{{"items", json::array()}}, &no_token).status, 403);
  Proof no_device = pc;
  no_device.device.clear();
  EXPECT_EQ(call("pull", {}, std::nullopt, &no_device).status, 400);
  Proof unknown = pc;
  unknown.farm = std::string(32, 'a');
  EXPECT_EQ(call("pull", {}, std::nullopt, &unknown).status, 404);
  // A different token for a farm the relay knows is refused, and the first stays.
  Proof rival{pc.farm, "", pc.device};
  a = call("create", {}, json{{"tok", sha256_hex("rival")}}, &rival);
  EXPECT_EQ(a.status, 403);
  EXPECT_EQ(a.body["error"], "That farm is already on the sync server with another key");
  // The right token still opens the farm, so the rival's create didn't replace it.
  EXPECT_EQ(call("pull", {}, std::nullopt, &pc).status, 200);
  // Nothing of the refused calls was stored.
  EXPECT_EQ(call("push", {}, json{{"items", {event_item("x")}}}, &wrong).status, 403);
  // The push with the wrong token carried item "x". An empty pull shows that the refusal came
  // before anything was written.
  EXPECT_TRUE(items_of(call("pull", {}, std::nullopt, &pc).body).empty());
}

TEST_F(RelayTest, PushIsIdempotentByItemId) {
  const Proof pc = new_farm();
  const json first = {{"items", {event_item("e-1", "one"), event_item("e-2", "two")}}};
  ASSERT_EQ(call("push", {}, first, &pc).status, 200);
  // Sent again after a lost answer, with one new item: only the new one is added.
  const json again = {{"items", {event_item("e-1", "one again"), event_item("e-3", "three")}}};
  ASSERT_EQ(call("push", {}, again, &pc).status, 200);
  const json items = items_of(call("pull", {}, std::nullopt, &pc).body);
  ASSERT_EQ(items.size(), 3u);
  // "e-1" was sent twice with different texts and the first one stands: a known id is skipped, not
  // overwritten. Its neighbour "e-3" in the same push is still added, which makes three items.
  EXPECT_EQ(open_sealed(kKey, items[0]), "one");
  EXPECT_EQ(open_sealed(kKey, items[2]), "three");
}

TEST_F(RelayTest, PullPagesBySequenceWithMore) {
  const Proof pc = new_farm();
  for (int b = 0; b < 5; ++b) {
    json items = json::array();
    // Each text is the item's running number, b * 300 + i. The third item of the second push (b =
    // 1, i = 2) holds "302", so the check at the end finds a lost, doubled or misplaced item by
    // its position alone.
    for (int i = 0; i < 300; ++i) items.push_back(event_item("e" + std::to_string(b * 300 + i), std::to_string(b * 300 + i)));
    ASSERT_EQ(call("push", {}, json{{"items", items}}, &pc).status, 200);
  }
  std::vector<std::string> seen;
  int64_t since = 0;
  int pages = 0;
  for (bool more = true; more; ++pages) {
    const Answer a = call("pull", {{"since", std::to_string(since)}}, std::nullopt, &pc);
    ASSERT_EQ(a.status, 200);
    for (const json& batch : a.body["batches"]) EXPECT_LE(batch["items"].size(), 300u);
    for (const json& item : items_of(a.body)) seen.push_back(open_sealed(kKey, item));
    // The cursor has to move on with every page, otherwise the loop would ask for the same items
    // again.
    EXPECT_GT(a.body["last"].get<int64_t>(), since);
    since = a.body["last"];
    more = a.body["more"];
  }
  // 1500 items in two pages: the first pull must stop before the end and say "more", and the
  // second must bring the rest and end the loop.
  EXPECT_EQ(pages, 2);
  ASSERT_EQ(seen.size(), 1500u);
  for (int i = 0; i < 1500; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], std::to_string(i));
}

TEST_F(RelayTest, EveryListAndBodyIsCapped) {
  const Proof pc = new_farm();
  auto ids = [](size_t n) {
    json list = json::array();
    for (size_t i = 0; i < n; ++i) list.push_back("p" + std::to_string(i));
    return list;
  };
  json items = json::array();
  for (int i = 0; i < 301; ++i) items.push_back(event_item("e" + std::to_string(i)));
  EXPECT_EQ(call("push", {}, json{{"items", items}}, &pc).status, 413);
  // Dropping one of the 301 items leaves 300, the largest push that is taken. The lists below are
  // tried the same way, one past the cap and then exactly on it.
  items.erase(items.begin());
  EXPECT_EQ(call("push", {}, json{{"items", items}}, &pc).status, 200);
  EXPECT_EQ(call("ack", {}, json{{"dev", pc.device}, {"ids", ids(2001)}}, &pc).status, 413);
  EXPECT_EQ(call("ack", {}, json{{"dev", pc.device}, {"ids", ids(2000)}}, &pc).status, 200);
  EXPECT_EQ(call("want", {}, json{{"dev", pc.device}, {"ids", ids(5001)}}, &pc).status, 413);
  EXPECT_EQ(call("want", {}, json{{"dev", pc.device}, {"ids", ids(5000)}}, &pc).status, 200);
  EXPECT_EQ(call("delphoto", {}, json{{"ids", ids(401)}}, &pc).status, 413);
  EXPECT_EQ(call("delphoto", {}, json{{"ids", ids(400)}}, &pc).status, 200);
  // One sealed event too big, a body past the cap, a picture past its cap.
  json big = event_item("big");
  // 256 * 1024 + 4 = 262,148 characters. The count is a multiple of four, so the text still has
  // the form of base64 and its size is the reason for the refusal.
  big["data"] = std::string((256u << 10) + 4, 'A');
  EXPECT_EQ(call("push", {}, json{{"items", {big}}}, &pc).status, 413);
  // One blank more than 8 MiB. Blanks alone aren't JSON, so the 413 also shows that the length is
  // judged before the body is parsed; otherwise this would be a 400.
  EXPECT_EQ(post_raw("push", std::string((8u << 20) + 1, ' '), &pc).status, 413);
  Answer a = post_raw("photo", std::string((24u << 20) + 8192, 'A'), &pc, {{"id", "pbig"}});
  EXPECT_EQ(a.status, 413);
  EXPECT_EQ(a.body["ok"], false);
  // An invite holds a farm's key and name, never more.
  const json invite = {{"code", code_digest("X")}, {"iv", "aXY="}, {"data", std::string(17u << 10, 'A')}};
  EXPECT_EQ(call("invite", {}, invite).status, 413);
}

TEST_F(RelayTest, APictureIsKeptUntilEveryKeeperHasItAndFourteenDaysMore) {
  const Proof pc = new_farm();
  const Proof parent_phone = other_device(pc, "parent phone");
  const Proof kid_phone = other_device(pc, "kid phone");
  ASSERT_EQ(call("hello", {}, json{{"dev", pc.device}, {"keeper", true}}, &pc).status, 200);
  ASSERT_EQ(call("hello", {}, json{{"dev", parent_phone.device}, {"keeper", true}}, &parent_phone).status, 200);
  ASSERT_EQ(call("hello", {}, json{{"dev", kid_phone.device}, {"keeper", false}}, &kid_phone).status, 200);
  ASSERT_EQ(call("photo", {{"id", "p1"}}, seal(kKey, "jpeg"), &kid_phone).status, 200);
  // Asks again on each use, so every check sees the list as it stands at the current test clock.
  const auto photos = [&] { return call("photos", {}, std::nullopt, &pc).body; };

  ASSERT_EQ(call("ack", {}, json{{"dev", pc.device}, {"ids", {"p1"}}}, &pc).status, 200);
  // The PC has the picture but the parent's phone hasn't, so it isn't done. The kid's phone said
  // it is no keeper and is never waited for in this test.
  EXPECT_FALSE(has(photos()["done"], "p1"));
  // LL is needed: 30 days are 2,592,000,000 ms, more than a 32-bit int can hold.
  now_ += 30LL * 24 * 60 * 60 * 1000;  // a month on, one keeper still lacks it: kept
  EXPECT_TRUE(has(photos()["ids"], "p1"));

  ASSERT_EQ(call("ack", {}, json{{"dev", parent_phone.device}, {"ids", {"p1"}}}, &parent_phone).status, 200);
  EXPECT_TRUE(has(photos()["done"], "p1"));
  // The fourteen days count from the last keeper's ack and not from the upload, which is already a
  // month old. One millisecond before the end the picture is still listed and can be fetched; the
  // next step of 1 ms reaches exactly 14 days and it is gone.
  now_ += 14LL * 24 * 60 * 60 * 1000 - 1;
  EXPECT_TRUE(has(photos()["ids"], "p1"));
  EXPECT_EQ(call("photo", {{"id", "p1"}}, std::nullopt, &kid_phone).status, 200);
  now_ += 1;
  EXPECT_FALSE(has(photos()["ids"], "p1"));
  EXPECT_EQ(call("photo", {{"id", "p1"}}, std::nullopt, &kid_phone).status, 404);
}

TEST_F(RelayTest, ANewKeeperMakesAPictureNotDoneAgain) {
  const Proof pc = new_farm();
  ASSERT_EQ(call("hello", {}, json{{"dev", pc.device}, {"keeper", true}}, &pc).status, 200);
  ASSERT_EQ(call("photo", {{"id", "p1"}}, seal(kKey, "jpeg"), &pc).status, 200);
  ASSERT_EQ(call("ack", {}, json{{"dev", pc.device}, {"ids", {"p1"}}}, &pc).status, 200);
  EXPECT_TRUE(has(call("photos", {}, std::nullopt, &pc).body["done"], "p1"));
  const Proof phone = other_device(pc, "new parent phone");
  ASSERT_EQ(call("hello", {}, json{{"dev", phone.device}, {"keeper", true}}, &phone).status, 200);
  // Done is measured against the keepers of the moment. The PC's ack was enough while it was the
  // only one, but the new phone has acked nothing, so the picture has to wait again.
  EXPECT_FALSE(has(call("photos", {}, std::nullopt, &pc).body["done"], "p1"));
}

TEST_F(RelayTest, TheDeviceLimitIsReportedAndKept) {
  // SetUp already started a relay without a limit, so that one is stopped before another starts on
  // the same file with room for two devices.
  stop();
  start(2);
  const Proof pc = new_farm();
  const Proof phone = other_device(pc, "phone");
  Answer a = call("hello", {}, json{{"dev", phone.device}, {"keeper", false}}, &phone);
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(a.body["devices"], 2);
  EXPECT_EQ(a.body["limit"], 2);
  const Proof third = other_device(pc, "third");
  // The PC and the phone fill both places. The third device has the right token and is refused
  // only for being one too many, on a plain pull as well as on create.
  a = call("pull", {}, std::nullopt, &third);
  EXPECT_EQ(a.status, 403);
  EXPECT_EQ(a.body["error"], "This farm has reached the sync server's limit of 2 devices - retire one under Devices");
  Proof third_create{pc.farm, "", third.device};
  EXPECT_EQ(call("create", {}, json{{"tok", pc.token}}, &third_create).status, 403);
  a = call("retire", {}, json{{"dev", phone.device}}, &pc);
  EXPECT_EQ(a.body["devices"], 1);
  EXPECT_EQ(a.body["limit"], 2);
  // Retiring the phone leaves one device, so the same pull that was refused now takes the free
  // place.
  EXPECT_EQ(call("pull", {}, std::nullopt, &third).status, 200);
}

TEST_F(RelayTest, RefusalsOfMalformedRequests) {
  const Proof pc = new_farm();
  EXPECT_EQ(call("nonsense").status, 400);
  // Without a body this is a GET, and push is for POST only, hence 405 and not 400.
  EXPECT_EQ(call("push", {}, std::nullopt, &pc).status, 405);
  EXPECT_EQ(post_raw("push", "not json", &pc).status, 400);
  // The dot isn't allowed in an item id. The photo id below is refused for its characters in the
  // same way, with 400 and not with a 404 for a picture that isn't there.
  EXPECT_EQ(call("push", {}, json{{"items", {event_item("a.b")}}}, &pc).status, 400);
  EXPECT_EQ(call("pull", {{"since", "-1"}}, std::nullopt, &pc).status, 400);
  EXPECT_EQ(call("photo", {{"id", "../x"}}, std::nullopt, &pc).status, 400);
  json not_sealed = event_item("e");
  not_sealed["data"] = "plain text with blanks";
  EXPECT_EQ(call("push", {}, json{{"items", {not_sealed}}}, &pc).status, 400);
}

// A farm with one sitter link "s1" (secret "sec", PIN "4821") whose guide is kept until `until` (Unix seconds).
class SitterLinkTest : public RelayTest {
 protected:
  // The base SetUp has to run first, as registering the farm and sending the guide need a relay
  // that answers. The guide ends 86,400 seconds, one day, after the test clock's start.
  void SetUp() override {
    RelayTest::SetUp();
    pc_ = new_farm();
    put_guide(now_ / 1000 + 86'400);
  }
  // Can be called again for the same link to move its end. A failed ASSERT leaves only this
  // helper, not the test that called it.
  void put_guide(int64_t until) {
    const json guide = seal(kKey, "{\"v\":1}");
    const Answer a = call("sit.put", {{"sid", "s1"}},
                          json{{"until", until}, {"iv", guide["iv"]}, {"data", guide["data"]},
                               {"ph", sha256_hex(sitter_proof("sec", "4821"))}, {"np", false}},
                          &pc_);
    ASSERT_EQ(a.status, 200) << a.body.dump();
  }
  // Passes no Proof, as a sitter has no farm token or device, only the link's secret and the PIN.
  Answer open(const std::string& pin, const std::string& sid = "s1") {
    return call("sit.guide", {{"sid", sid}}, json{{"proof", sitter_proof("sec", pin)}});
  }
  Answer report(const std::string& id, const std::string& data = "ZGF0YQ==", const std::string& pin = "4821") {
    return call("sit.report", {{"sid", "s1"}},
                json{{"proof", sitter_proof("sec", pin)}, {"id", id}, {"iv", "aXY="}, {"data", data}});
  }
  json inbox() { return call("sit.inbox", {{"sid", "s1"}}, std::nullopt, &pc_).body; }
  Proof pc_;
};

TEST_F(SitterLinkTest, TheRightProofOpensTheGuideWithoutAFarmProof) {
  const Answer a = open("4821");
  ASSERT_EQ(a.status, 200) << a.body.dump();
  EXPECT_EQ(a.body["ok"], true);
  EXPECT_EQ(open_sealed(kKey, a.body), "{\"v\":1}");
  EXPECT_EQ(a.body["until"], now_ / 1000 + 86'400);
  EXPECT_EQ(a.body["np"], false);
  // The farm may be named as well; another farm's id finds nothing.
  EXPECT_EQ(call("sit.guide", {{"sid", "s1"}, {"farm", pc_.farm}}, json{{"proof", sitter_proof("sec", "4821")}}).status,
            200);
  // The proof is right and only the farm differs, so the link is looked up within the farm that is
  // named, and the answer is 404 rather than a wrong PIN.
  EXPECT_EQ(call("sit.guide", {{"sid", "s1"}, {"farm", std::string(32, 'f')}},
                 json{{"proof", sitter_proof("sec", "4821")}}).status,
            404);
  EXPECT_EQ(call("sit.guide", {{"sid", "s1"}}).status, 405);
}

TEST_F(SitterLinkTest, WrongProofsAreRefusedWithoutTheGuideAndLockTheLinkUntilUnlocked) {
  // Counting from 1 makes one wrong try fewer than the limit, so the link is still open
  // afterwards.
  for (int64_t n = 1; n < kSitWrongProofs; ++n) {
    const Answer a = open("1111");
    EXPECT_EQ(a.status, 403);
    EXPECT_EQ(a.body["ok"], false);
    EXPECT_EQ(a.body["error"], "Wrong PIN - check it with the farm");
    EXPECT_FALSE(a.body.contains("data"));
    EXPECT_FALSE(a.body.contains("iv"));
  }
  EXPECT_EQ(inbox()["lock"], 0);
  // A right PIN before the last try starts the count again.
  EXPECT_EQ(open("4821").status, 200);
  // The try that reaches the limit is itself answered with 403; the lock shows from the next call
  // on. If the right PIN hadn't cleared the count, the first of these would have locked the link
  // and the later ones would get 423.
  for (int64_t n = 0; n < kSitWrongProofs; ++n) EXPECT_EQ(open("2222").status, 403);
  EXPECT_EQ(inbox()["lock"], kSitLockMs / 1000);
  // While locked, even the right PIN is refused, and reports too.
  Answer a = open("4821");
  EXPECT_EQ(a.status, 423);
  EXPECT_EQ(a.body["error"], "Too many wrong PINs - this link opens again in 15 minutes");
  EXPECT_FALSE(a.body.contains("data"));
  EXPECT_EQ(report("rep-locked").status, 423);
  now_ += 5 * 60'000;
  // The lock is reported as the seconds left: 15 minutes are 900, and 300 have passed, which
  // leaves 600.
  EXPECT_EQ(inbox()["lock"], 10 * 60);
  EXPECT_EQ(call("sit.unlock", {{"sid", "s1"}}, json::object(), &pc_).status, 200);
  EXPECT_EQ(inbox()["lock"], 0);
  EXPECT_EQ(open("4821").status, 200);
  // The lock also ends by itself.
  for (int64_t n = 0; n < kSitWrongProofs; ++n) open("3333");
  EXPECT_EQ(open("4821").status, 423);
  // Moves the clock by exactly the length of the lock, which is enough for it to end without the
  // farm's help.
  now_ += kSitLockMs;
  EXPECT_EQ(inbox()["lock"], 0);
  EXPECT_EQ(open("4821").status, 200);
  // Wrong proofs on reports count the same.
  for (int64_t n = 0; n < kSitWrongProofs; ++n) EXPECT_EQ(report("rep-guess1", "ZGF0YQ==", "0000").status, 403);
  EXPECT_EQ(open("4821").status, 423);
  // Neither the report sent during the lock nor the ones with a wrong PIN left anything for the
  // farm.
  EXPECT_TRUE(inbox()["items"].empty());
}

TEST_F(SitterLinkTest, AReportIsStoredOnceAndSeenInTheInbox) {
  ASSERT_EQ(report("rep-done01").status, 200);
  ASSERT_EQ(report("rep-done01").status, 200);
  ASSERT_EQ(report("rep-feed01", "ZmVlZA==").status, 200);
  const json box = inbox();
  // Three reports were sent, two with the same id. The repeat is answered with 200, so a sitter's
  // page can send again after a lost answer, but it is kept once. The items come in the order they
  // arrived.
  ASSERT_EQ(box["items"].size(), 2u) << box.dump();
  EXPECT_EQ(box["items"][0]["id"], "rep-done01");
  EXPECT_EQ(box["items"][0]["iv"], "aXY=");
  EXPECT_EQ(box["items"][1]["data"], "ZmVlZA==");
  EXPECT_EQ(call("sit.done", {{"sid", "s1"}}, json{{"ids", {"rep-done01", "rep-feed01"}}}, &pc_).status, 200);
  EXPECT_TRUE(inbox()["items"].empty());
  EXPECT_EQ(report("bad.id").status, 400);
  EXPECT_EQ(report("rep-plain", "not sealed at all").status, 400);
}

TEST_F(SitterLinkTest, ReportsAreBoundedInSizeAndCount) {
  EXPECT_EQ(report("rep-big", std::string(kSitReportDataBytes + 4, 'A')).status, 413);
  // Fills the link to its cap with ids from "rep-1000" upwards. That all of them fit shows that
  // the oversized report before them took no place.
  for (int64_t n = 0; n < kSitReportsWaiting; ++n) ASSERT_EQ(report("rep-" + std::to_string(1000 + n)).status, 200);
  const Answer full = report("rep-onemore");
  EXPECT_EQ(full.status, 413);
  EXPECT_EQ(full.body["error"], "The farm hasn't taken in this link's reports yet - try again later");
  // Sending one again that is already there is still fine.
  EXPECT_EQ(report("rep-1000").status, 200);
  EXPECT_EQ(call("sit.done", {{"sid", "s1"}}, json{{"ids", {"rep-1000"}}}, &pc_).status, 200);
  // Taking in one report frees one place, so the report that was refused before now goes through.
  EXPECT_EQ(report("rep-onemore").status, 200);
}

TEST_F(SitterLinkTest, AnEndedLinkIsRefusedAndAStoppedOneIsGone) {
  // One day and one second, just past the end set in SetUp. An ended link answers 410 and can be
  // opened again by sending the guide anew, while a stopped one answers 404.
  now_ += 86'400'000 + 1000;
  Answer a = open("4821");
  EXPECT_EQ(a.status, 410);
  EXPECT_EQ(a.body["error"], "This sitter link has ended");
  EXPECT_FALSE(a.body.contains("data"));
  EXPECT_EQ(report("rep-late").status, 410);
  // The farm sends the guide again with a later end: it opens again.
  put_guide(now_ / 1000 + 3600);
  EXPECT_EQ(open("4821").status, 200);
  ASSERT_EQ(report("rep-kept").status, 200);
  EXPECT_EQ(call("sit.stop", {{"sid", "s1"}}, std::nullopt, &pc_).status, 200);
  a = open("4821");
  EXPECT_EQ(a.status, 404);
  EXPECT_EQ(a.body["error"], "This sitter link isn't on the sync server - ask the farm for a new one");
  EXPECT_EQ(report("rep-after").status, 404);
  EXPECT_EQ(open("4821", "nobody").status, 404);
  // The farm's inbox of a link it doesn't know is simply empty.
  const json box = inbox();
  EXPECT_EQ(box["ok"], true);
  EXPECT_TRUE(box["items"].empty());
  EXPECT_EQ(box["more"], false);
  EXPECT_FALSE(box.contains("lock"));
}

TEST_F(SitterLinkTest, ARelayFileFromBeforeWrongPinsWereCountedGetsTheCount) {
  // The relay must let go of the file before the test opens it with its own connection to take the
  // "wrong" column away.
  stop();
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "ALTER TABLE sitters DROP COLUMN wrong", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  // Starts on the same file, so the farm and its link from SetUp are still there. The right PIN
  // opens the link at once, and the full number of wrong ones locks it, which needs the column
  // back in place.
  start(0);
  EXPECT_EQ(open("4821").status, 200);
  for (int64_t n = 0; n < kSitWrongProofs; ++n) EXPECT_EQ(open("1111").status, 403);
  EXPECT_EQ(open("4821").status, 423);
}

TEST_F(RelayTest, TheDatabaseHoldsNoPlaintext) {
  const std::string farm_name = "Willowbrook Hollow";
  const std::string animal = "Buttercup Moonbeam";
  const std::string note = "limping on the left hind leg since Tuesday";
  const Proof pc = new_farm();
  const json invite = seal(kKey, "{\"v\":1,\"name\":\"" + farm_name + "\",\"key\":\"k\"}");
  ASSERT_EQ(call("invite", {}, json{{"code", code_digest("A")}, {"iv", invite["iv"]}, {"data", invite["data"]}}).status, 200);
  const json events = {{"items",
                        {event_item("e1", "{\"kind\":\"farm.set\",\"data\":{\"name\":\"" + farm_name + "\"}}"),
                         event_item("e2", "{\"kind\":\"unit.add\",\"data\":{\"name\":\"" + animal + "\"}}"),
                         event_item("e3", "{\"kind\":\"health.note\",\"data\":{\"note\":\"" + note + "\"}}")}}};
  ASSERT_EQ(call("push", {}, events, &pc).status, 200);
  const json guide = seal(kKey, "Feed " + animal + " twice a day at " + farm_name);
  // The end of 1 second after the epoch is long past, yet the guide is accepted and stored, which
  // is all this test needs of it.
  ASSERT_EQ(call("sit.put", {{"sid", "s1"}},
                 json{{"until", 1}, {"iv", guide["iv"]}, {"data", guide["data"]}, {"ph", sha256_hex("p")}}, &pc)
                .status,
            200);
  stop();
  std::string stored;
  // SQLite may keep recent pages in side files next to the database, so these are searched too. A
  // file that isn't there adds nothing.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) stored += file_bytes(db_.string() + suffix);
  ASSERT_GT(stored.size(), 0u);
  // The search sees what is stored: the sealed text is there.
  EXPECT_NE(stored.find(events["items"][1]["data"].get<std::string>()), std::string::npos);
  // Single words are looked for as well as the full texts, so a name stored in part would also be
  // found.
  for (const std::string& secret : {farm_name, animal, note, std::string("Buttercup"), std::string("limping")}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace relay::testing
