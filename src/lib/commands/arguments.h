#pragma once
// Table-driven decoding of a command's named arguments.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace barnlow {

enum class ArgType {
  Text,          // a JSON string, used as sent
  TextList,      // a JSON array of strings
  OptionalBool,  // true or false; absent or null means "not given"
  TextMap,       // a JSON object whose every value is a string
};

struct ArgSpec {
  const char* key;
  ArgType type;
};

using ArgValue = std::variant<std::monostate, std::string, std::vector<std::string>, bool,
                              std::map<std::string, std::string>>;

class DecodedArgs {
 public:
  const std::string& text(std::string_view key) const;
  const std::vector<std::string>& list(std::string_view key) const;
  std::optional<bool> flag(std::string_view key) const;
  const std::map<std::string, std::string>& map(std::string_view key) const;

  void set(std::string key, ArgValue value) { values_[std::move(key)] = std::move(value); }

 private:
  const ArgValue& at(std::string_view key) const;
  std::map<std::string, ArgValue, std::less<>> values_;
};

struct DecodeResult {
  DecodedArgs args;
  std::optional<std::string> error;  // the first argument error, if any
};

// Decodes the arguments in the order of `specs`; stops at the first failure.
DecodeResult decode_arguments(std::string_view command, const nlohmann::json& record,
                              const std::vector<ArgSpec>& specs);

// "invalid args `<key>` for command `<name>`: <reason>"
std::string argument_error(std::string_view command, std::string_view key, std::string_view reason);

}  // namespace barnlow
