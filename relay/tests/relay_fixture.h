#pragma once
// A relay on loopback over HTTPS for one test: its own database file, a certificate made with
// openssl into a temporary folder, a clock the test moves, and a client that checks the certificate.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "relay_server.h"

namespace relay::testing {

using nlohmann::json;

struct Answer {
  int status = 0;
  json body;
};

// What one device sends: its farm id, its proofs.
struct Proof {
  std::string farm;
  std::string token;
  std::string device;
};

// Lower-case hex SHA-256 of a text.
std::string sha256_hex(const std::string& text);
// A sealed envelope of plaintext under a 32-byte key, as the pages make it (AES-256-GCM, 12-byte IV, base64).
json seal(const std::string& key, const std::string& plaintext);
std::string open_sealed(const std::string& key, const json& envelope);
// Every byte of a file, empty when it isn't there.
std::string file_bytes(const std::filesystem::path& path);

class RelayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override { start(0); }
  void TearDown() override { stop(); }

  // Starts the relay (again) with a device limit (0: none) on the same database file.
  void start(int64_t device_limit);
  void stop();

  Answer call(const std::string& action, const std::map<std::string, std::string>& query = {},
              const std::optional<json>& body = std::nullopt, const Proof* proof = nullptr);
  Answer post_raw(const std::string& action, const std::string& body, const Proof* proof,
                  const std::map<std::string, std::string>& query = {});

  // A new farm registered by `create`, with one device.
  Proof new_farm(const std::string& device_name = "pc");
  Proof other_device(const Proof& farm, const std::string& device_name) const;

  static std::filesystem::path folder_;
  static std::filesystem::path cert_;
  static std::filesystem::path key_;
  std::filesystem::path db_;
  std::atomic<int64_t> now_{1'800'000'000'000};
  std::unique_ptr<RelayService> service_;
  std::unique_ptr<RelayServer> server_;
  std::thread thread_;
  int port_ = 0;
  int farms_made_ = 0;
};

}  // namespace relay::testing
