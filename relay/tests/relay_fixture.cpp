/*
 * Runs a real relay inside the test process and talks to it over HTTPS as a device would. A suite
 * makes one folder and certificate; start() then builds the service, the server on top of it and a
 * serving thread, and waits for a ping, while stop() takes them down again. call() and post_raw()
 * turn a Proof into the farm parameter and headers, and give back the status with the parsed JSON.
 * seal() and open_sealed() play the devices' side of the encryption, so tests can compare
 * plaintext while the relay is handed envelopes.
 */
#include "relay_fixture.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace relay::testing {
namespace fs = std::filesystem;

fs::path RelayTest::folder_;
fs::path RelayTest::cert_;
fs::path RelayTest::key_;

namespace {

std::string base64(const unsigned char* bytes, size_t n) {
  // EVP_EncodeBlock writes four characters for each started group of three bytes, and a closing
  // NUL. For a 12-byte IV that is 4 * 4 + 1 = 17, cut back to 16 afterwards.
  std::string out(4 * ((n + 2) / 3) + 1, '\0');
  const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(n));
  out.resize(static_cast<size_t>(len));
  return out;
}

std::string unbase64(const std::string& text) {
  std::string out(text.size(), '\0');
  int len = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (len < 0) return {};
  // EVP_DecodeBlock counts padding as zero bytes. Four bytes sealed as eight characters ending in
  // "==" decode to a length of 6, and taking off the pad of 2 gives 4 again.
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(len) - pad);
  return out;
}

std::string hex(const unsigned char* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

std::string random_hex(size_t bytes) {
  std::vector<unsigned char> b(bytes);
  RAND_bytes(b.data(), static_cast<int>(bytes));
  return hex(b.data(), bytes);
}

}  // namespace

std::string sha256_hex(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return hex(digest, sizeof digest);
}

json seal(const std::string& key, const std::string& plaintext) {
  unsigned char iv[12];
  RAND_bytes(iv, sizeof iv);
  // GCM adds no padding, so the ciphertext is as long as the plaintext; the other 16 bytes are for
  // the tag, which can be read only after the final call. EVP_aes_256_gcm reads 32 bytes from the
  // key pointer.
  std::vector<unsigned char> out(plaintext.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0, total = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), iv);
  EVP_EncryptUpdate(ctx, out.data(), &len, reinterpret_cast<const unsigned char*>(plaintext.data()),
                    static_cast<int>(plaintext.size()));
  total = len;
  EVP_EncryptFinal_ex(ctx, out.data() + total, &len);
  total += len;
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, out.data() + total);
  EVP_CIPHER_CTX_free(ctx);
  return {{"iv", base64(iv, sizeof iv)}, {"data", base64(out.data(), static_cast<size_t>(total) + 16)}};
}

std::string open_sealed(const std::string& key, const json& envelope) {
  const std::string iv = unbase64(envelope.at("iv").get<std::string>());
  const std::string data = unbase64(envelope.at("data").get<std::string>());
  if (iv.size() != 12 || data.size() < 16) return {};
  std::string out(data.size() - 16, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int len = 0;
  EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                     reinterpret_cast<const unsigned char*>(iv.data()));
  EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(out.size()));
  std::string tag = data.substr(out.size());
  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data());
  // The final call compares the tag split off the end of the data. A wrong key or a changed byte
  // gives an empty string, which is also what a sealed empty text opens to.
  const int ok = EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + len, &len);
  EVP_CIPHER_CTX_free(ctx);
  return ok > 0 ? out : std::string();
}

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void RelayTest::SetUpTestSuite() {
  std::string pattern = (fs::temp_directory_path() / "barnlow-relay-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so the pattern holds the real folder name
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  cert_ = folder_ / "cert.pem";
  key_ = folder_ / "key.pem";
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key_.string() + "' -out '" + cert_.string() +
      "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void RelayTest::TearDownTestSuite() { fs::remove_all(folder_); }

void RelayTest::start(int64_t device_limit) {
  // The name is chosen once per test object, so a second start() in the same test opens the file
  // the first one filled.
  if (db_.empty()) db_ = folder_ / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db");
  RelayOptions options;
  options.device_limit = device_limit;
  options.now_ms = [this] { return now_.load(); };
  service_ = std::make_unique<RelayService>(db_.string(), options);
  ServerOptions server;
  server.host = "127.0.0.1";
  // Port 0 lets the system pick a free one, which is known only after bind().
  server.port = 0;
  server.certificate = cert_.string();
  server.key = key_.string();
  server_ = std::make_unique<RelayServer>(*service_, server);
  ASSERT_TRUE(server_->bind());
  port_ = server_->port();
  thread_ = std::thread([this] { server_->serve(); });
  httplib::SSLClient probe("127.0.0.1", port_);
  probe.set_ca_cert_path(cert_.c_str());
  probe.enable_server_certificate_verification(true);
  // The thread may not be serving yet, so pings repeat with 10 ms between them, at most 200 times
  // or about two seconds of waiting.
  for (int i = 0; i < 200 && !probe.Get("/api/barnlow-sync.php?a=ping"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void RelayTest::stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  // The server was built on *service_, so it goes first, after its thread has ended.
  server_.reset();
  service_.reset();
}

Answer RelayTest::call(const std::string& action, const std::map<std::string, std::string>& query,
                       const std::optional<json>& body, const Proof* proof) {
  httplib::SSLClient client("127.0.0.1", port_);
  client.set_ca_cert_path(cert_.c_str());
  client.enable_server_certificate_verification(true);
  httplib::Params params{{"a", action}};
  if (proof != nullptr && !proof->farm.empty()) params.emplace("farm", proof->farm);
  for (const auto& [k, v] : query) params.emplace(k, v);
  httplib::Headers headers;
  if (proof != nullptr && !proof->token.empty()) headers.emplace("X-WBQ-Token", proof->token);
  if (proof != nullptr && !proof->device.empty()) headers.emplace("X-WBQ-Dev", proof->device);
  const std::string path = httplib::append_query_params("/api/barnlow-sync.php", params);
  httplib::Result res = body ? client.Post(path, headers, body->dump(), "text/plain") : client.Get(path, headers);
  // Status 0 means no HTTP answer came at all. A body that isn't JSON becomes a discarded value
  // below, not an exception, so a test can still check the status.
  if (!res) return {0, json()};
  return {res->status, json::parse(res->body, nullptr, false)};
}

// Sends the body exactly as given, for requests that call() can't make, such as broken JSON or
// bodies past a cap.
Answer RelayTest::post_raw(const std::string& action, const std::string& body, const Proof* proof,
                           const std::map<std::string, std::string>& query) {
  httplib::SSLClient client("127.0.0.1", port_);
  client.set_ca_cert_path(cert_.c_str());
  client.enable_server_certificate_verification(true);
  httplib::Params params{{"a", action}};
  if (proof != nullptr) params.emplace("farm", proof->farm);
  for (const auto& [k, v] : query) params.emplace(k, v);
  httplib::Headers headers;
  if (proof != nullptr) headers = {{"X-WBQ-Token", proof->token}, {"X-WBQ-Dev", proof->device}};
  httplib::Result res =
      client.Post(httplib::append_query_params("/api/barnlow-sync.php", params), headers, body, "text/plain");
  if (!res) return {0, json()};
  return {res->status, json::parse(res->body, nullptr, false)};
}

Proof RelayTest::new_farm(const std::string& device_name) {
  Proof p;
  p.farm = random_hex(16);
  const std::string key = "farm-key-" + std::to_string(++farms_made_) + random_hex(8);
  p.token = sha256_hex("test-tok-|" + key);
  p.device = sha256_hex("testdev|" + p.farm + "|" + device_name);
  // The farm has no token on the relay yet, so it travels in the body as "tok" and the header is
  // left out.
  Proof without_token{p.farm, "", p.device};
  const Answer a = call("create", {}, json{{"tok", p.token}}, &without_token);
  EXPECT_EQ(a.status, 200) << a.body.dump();
  return p;
}

Proof RelayTest::other_device(const Proof& farm, const std::string& device_name) const {
  return Proof{farm.farm, farm.token, sha256_hex("testdev|" + farm.farm + "|" + device_name)};
}

}  // namespace relay::testing
