/*
 * Answers the relay's requests from one SQLite database. handle takes a lock, learns from rule_of
 * which proofs and body the action takes, then opens a transaction in which a Call checks farm,
 * token and body, in that order, before the action runs. Sealed payloads are checked for
 * characters and length but never decoded. Errors travel as a thrown Refusal that handle turns
 * into a status and a text; a wrong PIN is reported only after the commit, so that its count is
 * kept. Storing or acknowledging a picture, and changing or retiring a device, end in
 * settle_pictures, which decides when a picture's grace period starts.
 */
#include "relay_service.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include <openssl/evp.h>

#include "relay_limits.h"

namespace relay {
namespace {

using nlohmann::json;

// A refusal: the status and the text the program shows.
struct Refusal {
  int status;
  std::string message;
};

// Being noreturn, it lets callers use an iterator or a row right after the check that would have
// refused it.
[[noreturn]] void refuse(int status, std::string message) { throw Refusal{status, std::move(message)}; }

const char* const kNoLink = "This sitter link isn't on the sync server - ask the farm for a new one";

// Runs on every start, so each table is created only if absent; a table that exists isn't altered
// by it. AUTOINCREMENT keeps a `seq` from being used twice, which pull needs because devices
// resume after the last one they saw. A NULL `done_at` means not every keeper has the picture yet.
// Times are in milliseconds, except `until` in sitters, which is in seconds.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS farms (farm TEXT PRIMARY KEY, tok TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS devices (farm TEXT NOT NULL, dev TEXT NOT NULL, keeper INTEGER NOT NULL DEFAULT 0,
  seen INTEGER NOT NULL, PRIMARY KEY (farm, dev));
CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, farm TEXT NOT NULL, id TEXT NOT NULL,
  iv TEXT NOT NULL, data TEXT NOT NULL, UNIQUE (farm, id));
CREATE TABLE IF NOT EXISTS invites (code TEXT PRIMARY KEY, iv TEXT NOT NULL, data TEXT NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS photos (farm TEXT NOT NULL, id TEXT NOT NULL, iv TEXT NOT NULL, data TEXT NOT NULL,
  stored INTEGER NOT NULL, done_at INTEGER, PRIMARY KEY (farm, id));
CREATE TABLE IF NOT EXISTS photo_acks (farm TEXT NOT NULL, id TEXT NOT NULL, dev TEXT NOT NULL,
  PRIMARY KEY (farm, id, dev));
CREATE TABLE IF NOT EXISTS photo_wants (farm TEXT NOT NULL, id TEXT NOT NULL, dev TEXT NOT NULL,
  PRIMARY KEY (farm, id, dev));
CREATE TABLE IF NOT EXISTS sitters (farm TEXT NOT NULL, sid TEXT NOT NULL, until INTEGER NOT NULL,
  iv TEXT NOT NULL, data TEXT NOT NULL, ph TEXT NOT NULL, np INTEGER NOT NULL, lock_until INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (farm, sid));
CREATE TABLE IF NOT EXISTS sit_reports (farm TEXT NOT NULL, sid TEXT NOT NULL, id TEXT NOT NULL, iv TEXT NOT NULL,
  data TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (farm, sid, id));
)sql";

// Wrong PINs in a row per link; relays made before it counted them get the column on start.
void add_wrong_proof_count(Database& db) {
  // SQLite refuses to add a column that already exists, so the table is asked first; a row back
  // means there is nothing to do.
  Statement columns = db.prepare("SELECT 1 FROM pragma_table_info('sitters') WHERE name = 'wrong'");
  if (!columns.step()) db.exec("ALTER TABLE sitters ADD COLUMN wrong INTEGER NOT NULL DEFAULT 0");
}

// Two hex digits per byte, high half first, so 0x3c gives "3c" and the whole digest 64 lower-case
// characters, the form sit_put demands of `ph`. proven_link passes the proof's hex text itself,
// not the bytes it spells.
std::string sha256_hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("sha256");
  }
  static const char* const hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

bool all_of_chars(std::string_view s, bool (*ok)(char)) { return std::all_of(s.begin(), s.end(), ok); }
bool lower_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool id_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool base64_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
         c == '=';
}

// Upper-case digits are refused, so a token, device or farm has a single spelling and can be
// compared as plain text.
bool is_hex(std::string_view s, size_t length) { return s.size() == length && all_of_chars(s, lower_hex); }

// Takes the JSON value rather than a string so that a missing id, passed as null, is refused here
// like any other bad one. query_id applies the same length and characters to ids in the query.
std::string relay_id(const json& value) {
  if (!value.is_string()) refuse(400, "Bad id");
  std::string id = value.get<std::string>();
  if (id.empty() || id.size() > kIdChars || !all_of_chars(id, id_char)) refuse(400, "Bad id");
  return id;
}

// The cap counts base64 characters, not the bytes they stand for. Size is tested before the
// characters, so an oversized field gets 413 without being scanned. The place of any '=' isn't
// checked.
std::string sealed_text(const json& body, const char* field, size_t cap) {
  const auto it = body.find(field);
  if (it == body.end() || !it->is_string()) refuse(400, std::string("Missing ") + field);
  std::string text = it->get<std::string>();
  if (text.size() > cap) refuse(413, "Too big for the sync server");
  if (text.empty() || !all_of_chars(text, base64_char)) refuse(400, std::string("Bad ") + field);
  return text;
}

// Repeated ids stay in the list; the statements run for each id give the same result when one
// comes twice. One bad id refuses the whole list.
std::vector<std::string> id_list(const json& body, const char* field, size_t cap) {
  const auto it = body.find(field);
  if (it == body.end() || !it->is_array()) refuse(400, std::string("Missing ") + field);
  if (it->size() > cap) refuse(413, "Too many in one go (at most " + std::to_string(cap) + ")");
  std::vector<std::string> ids;
  ids.reserve(it->size());
  for (const json& v : *it) ids.push_back(relay_id(v));
  return ids;
}

std::string device_digest(const json& body) {
  const auto it = body.find("dev");
  if (it == body.end() || !it->is_string() || !is_hex(it->get<std::string>(), 64)) refuse(400, "Bad device");
  return it->get<std::string>();
}

// Which proofs and which body an action takes.
struct ActionRule {
  bool farm;
  bool token;
  bool body;
  size_t body_cap;
};

// An action missing here is refused before any transaction starts, so a new one needs an entry
// here as well as a branch in Call::run. create has no token check because the farm may not exist
// yet; it compares the key in its body itself.
std::optional<ActionRule> rule_of(const std::string& action, const std::string& method) {
  static const std::map<std::string, ActionRule> rules = {
      {"create", {true, false, true, kBodyBytes}},    {"invite", {false, false, true, kBodyBytes}},
      {"join", {false, false, false, 0}},              {"push", {true, true, true, kBodyBytes}},
      {"pull", {true, true, false, 0}},                {"retire", {true, true, true, kBodyBytes}},
      {"hello", {true, true, true, kBodyBytes}},       {"photos", {true, true, false, 0}},
      {"ack", {true, true, true, kBodyBytes}},         {"want", {true, true, true, kBodyBytes}},
      {"delphoto", {true, true, true, kBodyBytes}},    {"sit.put", {true, true, true, kBodyBytes}},
      {"sit.inbox", {true, true, false, 0}},           {"sit.done", {true, true, true, kBodyBytes}},
      {"sit.unlock", {true, true, true, kBodyBytes}},  {"sit.stop", {true, true, false, 0}},
      // The sitter's own page: the link's proof in the body is its only credential.
      {"sit.guide", {false, false, true, kBodyBytes}},  {"sit.report", {false, false, true, kBodyBytes}},
  };
  if (action == "photo") {
    // `photo` stores a picture when it carries one and fetches it otherwise.
    if (method == "POST") return ActionRule{true, true, true, kPictureBodyBytes};
    return ActionRule{true, true, false, 0};
  }
  const auto it = rules.find(action);
  if (it == rules.end()) return std::nullopt;
  return it->second;
}

// Differences are gathered over the full length instead of stopping at the first, so the time
// taken doesn't show how many leading characters matched. Only a difference in length returns
// early.
bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// One request's work inside its transaction.
class Call {
 public:
  Call(Database& db, const RelayOptions& options, const RelayRequest& request, int64_t now)
      : db_(db), options_(options), request_(request), now_(now) {}

  // The order counts: the token check needs farm_, and the body is parsed only once the proofs
  // required by the rule have passed. Expired invites are dropped on each run, whatever the
  // action.
  json run(const std::string& action, const ActionRule& rule) {
    db_.prepare("DELETE FROM invites WHERE expires <= ?").bind(1, now_).run();
    if (rule.farm) take_farm();
    if (rule.token) check_token();
    if (rule.body) read_body();
    if (action == "create") return create();
    if (action == "invite") return invite();
    if (action == "join") return join();
    if (action == "push") return push();
    if (action == "pull") return pull();
    if (action == "retire") return retire();
    if (action == "hello") return hello();
    if (action == "photos") return photos();
    if (action == "photo") return rule.body ? store_photo() : fetch_photo();
    if (action == "ack") return ack();
    if (action == "want") return want();
    if (action == "delphoto") return delete_photos();
    if (action == "sit.put") return sit_put();
    if (action == "sit.inbox") return sit_inbox();
    if (action == "sit.done") return sit_done();
    if (action == "sit.unlock") return sit_unlock();
    if (action == "sit.guide") return sit_guide();
    if (action == "sit.report") return sit_report();
    // rule_of has already refused unknown names, so what is left here is sit.stop.
    return sit_stop();
  }

  // A refusal whose writes (a wrong PIN counted) are kept: the reply is refused after the commit.
  const std::optional<Refusal>& kept_refusal() const { return kept_refusal_; }

 private:
  // An absent parameter and an empty one both come back as "", so callers treat them alike.
  std::string query(const char* key) const {
    const auto it = request_.query.find(key);
    return it == request_.query.end() ? std::string() : it->second;
  }

  void take_farm() {
    farm_ = query("farm");
    if (!is_hex(farm_, 32)) refuse(400, "Bad farm id");
    if (!is_hex(request_.device, 64)) refuse(400, "Bad device proof");
  }

  // The device is entered only after the token matches, so a wrong key can't use up a place in the
  // device limit. Pictures past their grace period go before the action runs, so the action no
  // longer finds them.
  void check_token() {
    Statement st = db_.prepare("SELECT tok FROM farms WHERE farm = ?");
    st.bind(1, farm_);
    if (!st.step()) refuse(404, "This farm isn't on the sync server");
    if (!same_text(st.text(0), request_.token)) refuse(403, "The sync server didn't accept this device's farm key");
    enter_device(request_.device);
    forget_old_pictures();
  }

  void read_body() {
    // Without exceptions the parser returns a discarded value for bad JSON, which isn't an object,
    // so broken text and a bare list or number get the same refusal.
    body_ = json::parse(request_.body, nullptr, false);
    if (!body_.is_object()) refuse(400, "Bad request body");
  }

  int64_t device_count() {
    return db_.number("SELECT COUNT(*) FROM devices WHERE farm = ?", farm_).value_or(0);
  }

  // A device the relay hasn't seen counts against the farm's limit.
  void enter_device(const std::string& dev) {
    Statement found = db_.prepare("SELECT 1 FROM devices WHERE farm = ? AND dev = ?");
    found.bind(1, farm_).bind(2, dev);
    // A known device only has its `seen` time renewed and passes even when the farm is full. With
    // a limit of 10 and 10 devices entered, those ten carry on and an eleventh is refused. A limit
    // of 0 turns the check off.
    if (found.step()) {
      db_.prepare("UPDATE devices SET seen = ? WHERE farm = ? AND dev = ?").bind(1, now_).bind(2, farm_).bind(3, dev).run();
      return;
    }
    if (options_.device_limit > 0 && device_count() >= options_.device_limit) {
      refuse(403, "This farm has reached the sync server's limit of " + std::to_string(options_.device_limit) +
                      " devices - retire one under Devices");
    }
    db_.prepare("INSERT INTO devices (farm, dev, seen) VALUES (?, ?, ?)").bind(1, farm_).bind(2, dev).bind(3, now_).run();
  }

  json device_reply() {
    json reply = {{"devices", device_count()}};
    // No limit is sent as null, so that a 0 isn't read as "no devices allowed".
    reply["limit"] = options_.device_limit > 0 ? json(options_.device_limit) : json(nullptr);
    return reply;
  }

  json create() {
    const auto it = body_.find("tok");
    if (it == body_.end() || !it->is_string() || !is_hex(it->get<std::string>(), 64)) refuse(400, "Bad farm token");
    const std::string tok = it->get<std::string>();
    Statement st = db_.prepare("SELECT tok FROM farms WHERE farm = ?");
    st.bind(1, farm_);
    // Creating a farm again with the same key succeeds and leaves its row alone, so a device that
    // lost the answer can repeat the call. Another key for the same farm gets 403.
    if (st.step()) {
      if (!same_text(st.text(0), tok)) refuse(403, "That farm is already on the sync server with another key");
    } else {
      db_.prepare("INSERT INTO farms (farm, tok, created) VALUES (?, ?, ?)").bind(1, farm_).bind(2, tok).bind(3, now_).run();
    }
    enter_device(request_.device);
    return json::object();
  }

  json invite() {
    const auto code = body_.find("code");
    if (code == body_.end() || !code->is_string() || !is_hex(code->get<std::string>(), 64)) refuse(400, "Bad code");
    const std::string iv = sealed_text(body_, "iv", kIvChars);
    const std::string data = sealed_text(body_, "data", kInviteDataBytes);
    // Sending the same code again replaces its contents and starts the 30 minutes afresh.
    db_.prepare("INSERT OR REPLACE INTO invites (code, iv, data, expires) VALUES (?, ?, ?, ?)")
        .bind(1, code->get<std::string>()).bind(2, iv).bind(3, data).bind(4, now_ + kInviteLifeMs).run();
    return json::object();
  }

  // The invite isn't removed when read, so the same code can be used again until it expires.
  json join() {
    const std::string code = query("code");
    if (!is_hex(code, 64)) refuse(400, "Bad code");
    Statement st = db_.prepare("SELECT iv, data FROM invites WHERE code = ? AND expires > ?");
    st.bind(1, code).bind(2, now_);
    if (!st.step()) refuse(404, "That code didn't unlock - Check the letters");
    return {{"iv", st.text(0)}, {"data", st.text(1)}};
  }

  json push() {
    const auto items = body_.find("items");
    if (items == body_.end() || !items->is_array()) refuse(400, "Missing items");
    if (items->size() > kPushItems) refuse(413, "Too many in one go (at most " + std::to_string(kPushItems) + ")");
    for (const json& item : *items) {
      if (!item.is_object()) refuse(400, "Bad item");
      // value() gives null when the item has no id, and relay_id turns that into "Bad id".
      const std::string id = relay_id(item.value("id", json()));
      const std::string iv = sealed_text(item, "iv", kIvChars);
      const std::string data = sealed_text(item, "data", kEventDataBytes);
      // An id the farm already has is skipped, so a repeated push keeps the first copy and its
      // `seq`, and devices that pulled it don't get it twice. A bad item later in the list leaves
      // before handle commits.
      Statement st = db_.prepare("INSERT OR IGNORE INTO events (farm, id, iv, data) VALUES (?, ?, ?, ?)");
      st.bind(1, farm_).bind(2, id).bind(3, iv).bind(4, data).run();
    }
    return json::object();
  }

  // Sends events after `since` in `seq` order, in batches of 300, until 1200 events or 6 MiB of
  // data. `last` is the `seq` of the last event sent, or `since` itself when there was none, so
  // the caller can pass it back as the next `since`.
  json pull() {
    const std::string since_text = query("since");
    int64_t since = 0;
    if (!since_text.empty()) {
      // At most 18 digits, so the largest value is 999999999999999999, which fits in 64 bits and
      // can't make stoll throw.
      if (since_text.size() > 18 || !all_of_chars(since_text, [](char c) { return c >= '0' && c <= '9'; })) {
        refuse(400, "Bad since");
      }
      since = std::stoll(since_text);
    }
    Statement st = db_.prepare("SELECT seq, iv, data FROM events WHERE farm = ? AND seq > ? ORDER BY seq LIMIT ?");
    // One row beyond the cap is asked for, only to learn whether more events follow.
    st.bind(1, farm_).bind(2, since).bind(3, static_cast<int64_t>(kPullItems + 1));
    json batches = json::array();
    json batch = json::array();
    int64_t last = since;
    size_t count = 0, bytes = 0;
    bool more = false;
    while (st.step()) {
      const std::string data = st.text(2);
      // With events at the full 256 KiB, 24 make exactly 6 MiB and still fit; the 25th stops the
      // pull. The count > 0 test lets the first event through whatever its size, so a pull with
      // events waiting always moves forward.
      if (count == kPullItems || (count > 0 && bytes + data.size() > kPullBytes)) {
        more = true;
        break;
      }
      batch.push_back({{"iv", st.text(1)}, {"data", data}});
      last = st.integer(0);
      ++count;
      bytes += data.size();
      if (batch.size() == kPullBatchItems) {
        batches.push_back({{"items", std::move(batch)}});
        // The moved-from value is made an empty array again, so the size test above counts from
        // zero for the next batch.
        batch = json::array();
      }
    }
    if (!batch.empty()) batches.push_back({{"items", std::move(batch)}});
    return {{"batches", std::move(batches)}, {"last", last}, {"more", more}, {"v", kProtocolVersion}};
  }

  json retire() {
    const std::string dev = device_digest(body_);
    db_.prepare("DELETE FROM devices WHERE farm = ? AND dev = ?").bind(1, farm_).bind(2, dev).run();
    db_.prepare("DELETE FROM photo_wants WHERE farm = ? AND dev = ?").bind(1, farm_).bind(2, dev).run();
    // Dropping a keeper that lacked a picture can make that picture done, and dropping the last
    // keeper makes it not done, so all are worked out anew.
    settle_pictures();
    return device_reply();
  }

  json hello() {
    const std::string dev = device_digest(body_);
    const auto keeper = body_.find("keeper");
    // Anything but a JSON true, including a missing field, makes the device a non-keeper, so a
    // keeper has to say so in each hello.
    const bool is_keeper = keeper != body_.end() && keeper->is_boolean() && keeper->get<bool>();
    // The device in the body may differ from the one in the request's proof, so it is entered too
    // and counts against the limit; otherwise the UPDATE below could find no row.
    enter_device(dev);
    db_.prepare("UPDATE devices SET keeper = ? WHERE farm = ? AND dev = ?")
        .bind(1, static_cast<int64_t>(is_keeper)).bind(2, farm_).bind(3, dev).run();
    settle_pictures();
    return device_reply();
  }

  // The statement passed in must take the farm as its first parameter and the row limit as its
  // second.
  json id_column(const char* sql) {
    Statement st = db_.prepare(sql);
    st.bind(1, farm_).bind(2, static_cast<int64_t>(kPhotoListIds));
    json ids = json::array();
    while (st.step()) ids.push_back(st.text(0));
    return ids;
  }

  json photos() {
    return {{"ids", id_column("SELECT id FROM photos WHERE farm = ? ORDER BY id LIMIT ?")},
            {"done", id_column("SELECT id FROM photos WHERE farm = ? AND done_at IS NOT NULL ORDER BY id LIMIT ?")},
            {"wanted", id_column("SELECT DISTINCT id FROM photo_wants WHERE farm = ? ORDER BY id LIMIT ?")}};
  }

  // An id in the query, in the characters ids travel in.
  std::string query_id(const char* key, const char* refusal) const {
    const std::string id = query(key);
    if (id.empty() || id.size() > kIdChars || !all_of_chars(id, id_char)) refuse(400, refusal);
    return id;
  }

  std::string photo_id() const { return query_id("id", "Bad id"); }

  json store_photo() {
    const std::string id = photo_id();
    const std::string iv = sealed_text(body_, "iv", kIvChars);
    const std::string data = sealed_text(body_, "data", kPictureBodyBytes);
    // A second upload under the same id replaces the sealed data but keeps `stored`, `done_at` and
    // the acknowledgements already noted.
    db_.prepare(
           "INSERT INTO photos (farm, id, iv, data, stored) VALUES (?, ?, ?, ?, ?) "
           "ON CONFLICT (farm, id) DO UPDATE SET iv = excluded.iv, data = excluded.data")
        .bind(1, farm_).bind(2, id).bind(3, iv).bind(4, data).bind(5, now_).run();
    // The picture is here now, so the wish is cleared for all of the farm's devices, not just one.
    db_.prepare("DELETE FROM photo_wants WHERE farm = ? AND id = ?").bind(1, farm_).bind(2, id).run();
    settle_pictures();
    return json::object();
  }

  json fetch_photo() {
    Statement st = db_.prepare("SELECT iv, data FROM photos WHERE farm = ? AND id = ?");
    st.bind(1, farm_).bind(2, photo_id());
    if (!st.step()) refuse(404, "That picture isn't on the sync server");
    return {{"iv", st.text(0)}, {"data", st.text(1)}};
  }

  // Notes the body's `ids` for its device `dev` in a table of picture ids per device.
  void note_device_ids(const std::string& table, size_t cap) {
    const std::string dev = device_digest(body_);
    for (const std::string& id : id_list(body_, "ids", cap)) {
      db_.prepare("INSERT OR IGNORE INTO " + table + " (farm, id, dev) VALUES (?, ?, ?)")
          .bind(1, farm_).bind(2, id).bind(3, dev).run();
    }
  }

  json ack() {
    note_device_ids("photo_acks", kAckIds);
    settle_pictures();
    return json::object();
  }

  json want() {
    note_device_ids("photo_wants", kWantIds);
    return json::object();
  }

  json delete_photos() {
    for (const std::string& id : id_list(body_, "ids", kDeleteIds)) {
      for (const char* table : {"photos", "photo_acks", "photo_wants"}) {
        // Each id also takes along its companion with "-t" added: deleting "abc" removes "abc" and
        // "abc-t", with the acknowledgements and wishes of both.
        db_.prepare(std::string("DELETE FROM ") + table + " WHERE farm = ? AND (id = ? OR id = ?)")
            .bind(1, farm_).bind(2, id).bind(3, id + "-t").run();
      }
    }
    return json::object();
  }

  // A picture is done once every keeper device has it in full (and at least one keeper does);
  // a keeper that joins later without it makes it wanted again.
  void settle_pictures() {
    db_.prepare(
           "UPDATE photos SET done_at = CASE "
           "WHEN EXISTS (SELECT 1 FROM devices d WHERE d.farm = photos.farm AND d.keeper = 1) "
           " AND NOT EXISTS (SELECT 1 FROM devices d WHERE d.farm = photos.farm AND d.keeper = 1 AND NOT EXISTS "
           "  (SELECT 1 FROM photo_acks a WHERE a.farm = d.farm AND a.dev = d.dev AND a.id = photos.id)) "
           "THEN COALESCE(done_at, ?) ELSE NULL END WHERE farm = ?")
        .bind(1, now_).bind(2, farm_).run();
  }

  void forget_old_pictures() {
    const int64_t cutoff = now_ - kPictureGraceMs;
    // Acknowledgements go first because they are found through the photos rows; once those were
    // deleted, this query would match nothing and the acknowledgements would stay behind.
    db_.prepare(
           "DELETE FROM photo_acks WHERE farm = ? AND id IN "
           "(SELECT id FROM photos WHERE farm = ? AND done_at IS NOT NULL AND done_at <= ?)")
        .bind(1, farm_).bind(2, farm_).bind(3, cutoff).run();
    db_.prepare("DELETE FROM photos WHERE farm = ? AND done_at IS NOT NULL AND done_at <= ?")
        .bind(1, farm_).bind(2, cutoff).run();
  }

  std::string sitter_id() const { return query_id("sid", "Bad link id"); }

  json sit_put() {
    const std::string sid = sitter_id();
    const auto until = body_.find("until");
    // The upper bound keeps the later conversion to milliseconds within 64 bits: 1e11 seconds
    // become 1e14. A fraction is cut off when stored.
    if (until == body_.end() || !until->is_number() || until->get<double>() < 0 || until->get<double>() > 1e11) {
      refuse(400, "Bad until");
    }
    const auto ph = body_.find("ph");
    if (ph == body_.end() || !ph->is_string() || !is_hex(ph->get<std::string>(), 64)) refuse(400, "Bad ph");
    const auto np = body_.find("np");
    const bool no_pin = np != body_.end() && np->is_boolean() && np->get<bool>();
    const std::string iv = sealed_text(body_, "iv", kIvChars);
    const std::string data = sealed_text(body_, "data", kGuideDataBytes);
    // An update leaves `lock_until` and `wrong` as they were, so sending a new guide or PIN digest
    // doesn't open a locked link; sit_unlock does that.
    db_.prepare(
           "INSERT INTO sitters (farm, sid, until, iv, data, ph, np) VALUES (?, ?, ?, ?, ?, ?, ?) "
           "ON CONFLICT (farm, sid) DO UPDATE SET until = excluded.until, iv = excluded.iv, data = excluded.data, "
           "ph = excluded.ph, np = excluded.np")
        .bind(1, farm_).bind(2, sid).bind(3, static_cast<int64_t>(until->get<double>())).bind(4, iv).bind(5, data)
        .bind(6, ph->get<std::string>()).bind(7, static_cast<int64_t>(no_pin)).run();
    return json::object();
  }

  json sit_inbox() {
    const std::string sid = sitter_id();
    Statement link = db_.prepare("SELECT lock_until FROM sitters WHERE farm = ? AND sid = ?");
    link.bind(1, farm_).bind(2, sid);
    // A link the relay doesn't hold (not sent yet, or stopped) has nothing waiting and no lock.
    if (!link.step()) return {{"items", json::array()}, {"more", false}};
    // Seconds left, rounded up: 1 ms gives 1 and 1001 ms give 2. A lock that is over, or 0 for
    // none, comes out as 0.
    const int64_t lock = std::max<int64_t>(0, (link.integer(0) - now_ + 999) / 1000);
    // Oldest first, with the id settling equal times. Reading removes nothing: the farm gets the
    // same reports again until it names them in sit_done.
    Statement st = db_.prepare("SELECT id, iv, data FROM sit_reports WHERE farm = ? AND sid = ? ORDER BY at, id LIMIT ?");
    st.bind(1, farm_).bind(2, sid).bind(3, static_cast<int64_t>(kInboxItems + 1));
    json items = json::array();
    bool more = false;
    while (st.step()) {
      if (items.size() == kInboxItems) {
        more = true;
        break;
      }
      items.push_back({{"id", st.text(0)}, {"iv", st.text(1)}, {"data", st.text(2)}});
    }
    return {{"lock", lock}, {"items", std::move(items)}, {"more", more}};
  }

  json sit_done() {
    const std::string sid = sitter_id();
    for (const std::string& id : id_list(body_, "ids", kSitDoneIds)) {
      db_.prepare("DELETE FROM sit_reports WHERE farm = ? AND sid = ? AND id = ?").bind(1, farm_).bind(2, sid).bind(3, id).run();
    }
    return json::object();
  }

  json sit_unlock() {
    // The count is cleared with the lock, so the sitter gets the full number of tries again.
    db_.prepare("UPDATE sitters SET lock_until = 0, wrong = 0 WHERE farm = ? AND sid = ?")
        .bind(1, farm_).bind(2, sitter_id()).run();
    return json::object();
  }

  // The link a sitter's page names by `sid` (and `farm`, when it gives one), once its proof is right.
  // The page sends the proof of the secret and PIN; the relay keeps only its digest (`ph`).
  struct SitterLink {
    std::string farm;
    std::string sid;
    int64_t until = 0;
  };

  // Returns the link when the proof is right. On a wrong one it returns nothing and sets
  // kept_refusal_, and callers must then return at once so the count gets committed. Its other
  // refusals are thrown.
  std::optional<SitterLink> proven_link() {
    const std::string sid = sitter_id();
    const std::string farm = query("farm");
    if (!farm.empty() && !is_hex(farm, 32)) refuse(400, "Bad farm id");
    const auto proof = body_.find("proof");
    if (proof == body_.end() || !proof->is_string() || !is_hex(proof->get<std::string>(), 64)) refuse(400, "Bad proof");
    const std::string digest = sha256_hex(proof->get<std::string>());
    // Without a farm in the query, each farm's link with this sid is read; with one, only that
    // farm's.
    Statement st = db_.prepare(
        "SELECT farm, until, ph, lock_until, wrong FROM sitters WHERE sid = ? AND (? = '' OR farm = ?) ORDER BY farm");
    st.bind(1, sid).bind(2, farm).bind(3, farm);
    std::vector<SitterLink> links;
    std::optional<SitterLink> proven;
    int64_t locked_until = 0;
    while (st.step()) {
      SitterLink link{st.text(0), sid, st.integer(1)};
      locked_until = std::max(locked_until, st.integer(3));
      if (same_text(st.text(2), digest)) proven = link;
      links.push_back(std::move(link));
    }
    if (links.empty()) refuse(404, kNoLink);
    // Tested before the proof, so a right PIN is refused too while the lock lasts, and tries made
    // during it neither count nor lengthen it.
    if (locked_until > now_) {
      // Rounded up to whole minutes: 60,001 ms left reads as 2, and 1 ms as 1, never as 0.
      const int64_t minutes = (locked_until - now_ + 59'999) / 60'000;
      refuse(423, "Too many wrong PINs - this link opens again in " + std::to_string(minutes) + " minute" +
                      (minutes == 1 ? "" : "s"));
    }
    if (!proven) {
      for (const SitterLink& link : links) count_wrong_proof(link);
      // Set instead of thrown: a throw would leave handle before its commit and the wrong try
      // would not be counted.
      kept_refusal_ = Refusal{403, "Wrong PIN - check it with the farm"};
      return std::nullopt;
    }
    db_.prepare("UPDATE sitters SET wrong = 0 WHERE farm = ? AND sid = ?").bind(1, proven->farm).bind(2, sid).run();
    // `until` is in seconds and now_ in milliseconds. The end is told only to someone whose proof
    // was right.
    if (proven->until * 1000 < now_) refuse(410, "This sitter link has ended");
    return proven;
  }

  // The fifth wrong try in a row brings the count to 5, so the second statement locks the link for
  // 15 minutes and sets the count back to 0. After the lock there are five tries again, not one.
  void count_wrong_proof(const SitterLink& link) {
    db_.prepare("UPDATE sitters SET wrong = wrong + 1 WHERE farm = ? AND sid = ?").bind(1, link.farm).bind(2, link.sid).run();
    db_.prepare(
           "UPDATE sitters SET wrong = 0, lock_until = ? WHERE farm = ? AND sid = ? AND wrong >= ?")
        .bind(1, now_ + kSitLockMs).bind(2, link.farm).bind(3, link.sid).bind(4, kSitWrongProofs).run();
  }

  json sit_guide() {
    const std::optional<SitterLink> link = proven_link();
    // The empty object is only a filler; handle throws the kept refusal and replaces it. The same
    // holds in sit_report.
    if (!link) return json::object();
    Statement st = db_.prepare("SELECT iv, data, until, np FROM sitters WHERE farm = ? AND sid = ?");
    st.bind(1, link->farm).bind(2, link->sid);
    if (!st.step()) refuse(404, kNoLink);
    return {{"iv", st.text(0)}, {"data", st.text(1)}, {"until", st.integer(2)}, {"np", st.integer(3) != 0}};
  }

  json sit_report() {
    const std::optional<SitterLink> link = proven_link();
    if (!link) return json::object();
    const std::string id = relay_id(body_.value("id", json()));
    const std::string iv = sealed_text(body_, "iv", kIvChars);
    const std::string data = sealed_text(body_, "data", kSitReportDataBytes);
    // The report's own id is left out of the count, so one already stored can be sent again to a
    // full inbox: with 500 waiting, its repeat counts 499 and passes.
    Statement waiting = db_.prepare("SELECT COUNT(*) FROM sit_reports WHERE farm = ? AND sid = ? AND id <> ?");
    waiting.bind(1, link->farm).bind(2, link->sid).bind(3, id);
    if (waiting.step() && waiting.integer(0) >= kSitReportsWaiting) {
      refuse(413, "The farm hasn't taken in this link's reports yet - try again later");
    }
    // The same report sent again (a page that lost the answer) is stored once.
    db_.prepare("INSERT OR IGNORE INTO sit_reports (farm, sid, id, iv, data, at) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, link->farm).bind(2, link->sid).bind(3, id).bind(4, iv).bind(5, data).bind(6, now_).run();
    return json::object();
  }

  json sit_stop() {
    const std::string sid = sitter_id();
    db_.prepare("DELETE FROM sitters WHERE farm = ? AND sid = ?").bind(1, farm_).bind(2, sid).run();
    // No foreign key ties reports to their link, so they are deleted here too; reports the farm
    // hasn't taken in are lost.
    db_.prepare("DELETE FROM sit_reports WHERE farm = ? AND sid = ?").bind(1, farm_).bind(2, sid).run();
    return json::object();
  }

  // These three refer to objects owned by handle or the service, so a Call must not outlive the
  // request it was made for.
  Database& db_;
  const RelayOptions& options_;
  const RelayRequest& request_;
  // Fixed for the whole request, so every time it stores or compares agrees.
  const int64_t now_;
  // Filled by take_farm only when the rule asks for a farm. The sitter's own actions leave it
  // empty and use the farm of the proven link.
  std::string farm_;
  json body_;
  std::optional<Refusal> kept_refusal_;
};

int64_t system_now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

RelayService::RelayService(const std::string& database_path, RelayOptions options)
    : db_(database_path), options_(std::move(options)) {
  // A caller may supply its own clock in the options; the system clock is used only when none is
  // given.
  if (!options_.now_ms) options_.now_ms = system_now_ms;
  db_.exec("PRAGMA journal_mode = WAL");
  db_.exec("PRAGMA synchronous = NORMAL");
  // SQLite then overwrites deleted content with zeros instead of just marking the space free.
  db_.exec("PRAGMA secure_delete = ON");
  db_.exec(kSchema);
  // Must follow the schema, since it alters the sitters table that a new database gets there.
  add_wrong_proof_count(db_);
}

// The extra 4096 bytes let a body slightly over the picture cap reach handle.
size_t RelayService::largest_body() { return kPictureBodyBytes + 4096; }

RelayReply RelayService::handle(const RelayRequest& request) {
  // One request at a time uses the database. The clock is read after the lock is taken, so time
  // spent waiting isn't missing from `now`.
  std::lock_guard<std::mutex> lock(mutex_);
  const int64_t now = options_.now_ms();
  RelayReply reply;
  const auto a = request.query.find("a");
  const std::string action = a == request.query.end() ? std::string() : a->second;
  try {
    if (action == "ping") {
      reply.body = {{"ok", true}, {"relay", "Barnlow sync relay"}, {"v", kProtocolVersion}};
    } else {
      const std::optional<ActionRule> rule = rule_of(action, request.method);
      if (!rule) refuse(400, "Unknown action");
      if (rule->body && request.method != "POST") refuse(405, "Send that with POST");
      // An action without a body has a cap of 0, so a single byte is enough for 413. The cap
      // covers the whole JSON text, not just the sealed field in it.
      if (request.body.size() > (rule->body ? rule->body_cap : 0)) refuse(413, "Too big for the sync server");
      Transaction tx(db_);
      Call call(db_, options_, request, now);
      reply.body = call.run(action, *rule);
      tx.commit();
      // Thrown after the commit so the counted wrong PIN stays, yet caught below like any other
      // refusal.
      if (call.kept_refusal()) throw *call.kept_refusal();
      reply.body["ok"] = true;
    }
  } catch (const Refusal& r) {
    reply.status = r.status;
    reply.body = {{"ok", false}, {"error", r.message}};
  } catch (const std::exception&) {
    reply.status = 500;
    reply.body = {{"ok", false}, {"error", "The sync server had a problem - try again later"}};
  }
  // Added to refusals and failures as well, so every reply carries the relay's clock.
  reply.body["now"] = now;
  return reply;
}

}  // namespace relay
