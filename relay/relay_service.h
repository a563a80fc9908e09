#pragma once
// The relay's actions: one request in, one JSON reply out, one transaction each.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "sqlite_db.h"

namespace relay {

struct RelayRequest {
  std::string method;                         // "GET" or "POST"
  std::map<std::string, std::string> query;   // decoded query keys
  std::string token;                          // X-WBQ-Token
  std::string device;                         // X-WBQ-Dev
  std::string body;
};

struct RelayReply {
  int status = 200;
  nlohmann::json body;
};

struct RelayOptions {
  int64_t device_limit = 0;             // 0: no limit
  std::function<int64_t()> now_ms;      // the relay's clock (tests give their own)
};

class RelayService {
 public:
  RelayService(const std::string& database_path, RelayOptions options);
  RelayReply handle(const RelayRequest& request);
  // The largest body any action takes (the server refuses longer ones before reading them).
  static size_t largest_body();

 private:
  std::mutex mutex_;
  Database db_;
  RelayOptions options_;
};

}  // namespace relay
