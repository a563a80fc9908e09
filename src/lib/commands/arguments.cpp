/*
 * Turns a JSON argument record into typed values by following a command's list of specs, and
 * builds the error text when one does not fit. decode_arguments looks up each key, decode_one
 * checks and converts the value, and DecodedArgs hands it out by key afterwards. An accessor has
 * to match the type given in the spec, because the value is held in a variant.
 */
#include "lib/commands/arguments.h"

#include <stdexcept>

namespace barnlow {
using nlohmann::json;

namespace {

// How a found value is named in a type-mismatch reason.
std::string describe(const json& v) {
  // Scalars are shown with their value and containers only by kind. A number 5 sent for a text
  // argument gives "invalid type: integer `5`, expected a string".
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case json::value_t::string: return "string " + v.dump();
    case json::value_t::array: return "sequence";
    case json::value_t::object: return "map";
    default: return "value";
  }
}

std::string mismatch(const json& found, const char* expected) {
  return "invalid type: " + describe(found) + ", expected " + expected;
}

// Decodes one present, non-absent value; answers the reason on failure.
std::optional<std::string> decode_one(const json& v, ArgType type, ArgValue& out) {
  switch (type) {
    case ArgType::Text:
      if (!v.is_string()) return mismatch(v, "a string");
      out = v.get<std::string>();
      return std::nullopt;
    case ArgType::TextList: {
      if (!v.is_array()) return mismatch(v, "a sequence");
      std::vector<std::string> items;
      items.reserve(v.size());
      for (const auto& item : v) {
        // The reason names the faulty item and not the list: ["a", 3] reports integer 3. Items are
        // gathered in a local list, so out is left untouched on failure.
        if (!item.is_string()) return mismatch(item, "a string");
        items.push_back(item.get<std::string>());
      }
      out = std::move(items);
      return std::nullopt;
    }
    case ArgType::OptionalBool:
      // Null counts as "not given" for this type alone; for a text argument it is a mismatch like
      // any other wrong type.
      if (v.is_null()) {
        out = std::monostate{};
        return std::nullopt;
      }
      if (!v.is_boolean()) return mismatch(v, "a boolean");
      out = v.get<bool>();
      return std::nullopt;
    case ArgType::TextMap: {
      if (!v.is_object()) return mismatch(v, "a map");
      std::map<std::string, std::string> items;
      for (const auto& [k, item] : v.items()) {
        if (!item.is_string()) return mismatch(item, "a string");
        items.emplace(k, item.get<std::string>());
      }
      out = std::move(items);
      return std::nullopt;
    }
  }
  // Each case above returns, so this is reached only by a value outside the enumerators.
  return std::string("unknown argument type");
}

}  // namespace

std::string argument_error(std::string_view command, std::string_view key, std::string_view reason) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(command).append("`: ").append(reason);
  return text;
}

DecodeResult decode_arguments(std::string_view command, const json& record,
                              const std::vector<ArgSpec>& specs) {
  DecodeResult result;
  for (const auto& spec : specs) {
    const json* found = nullptr;
    // A record that is not an object counts as having no arguments, so the first required key is
    // reported as missing.
    if (record.is_object()) {
      auto it = record.find(spec.key);
      if (it != record.end()) found = &*it;
    }
    ArgValue value;
    if (found == nullptr) {
      // Only an optional flag may be absent. Its value then stays std::monostate, the same as for
      // an explicit null.
      if (spec.type != ArgType::OptionalBool) {
        std::string reason = "command ";
        reason.append(command).append(" missing required key ").append(spec.key);
        result.error = argument_error(command, spec.key, reason);
        return result;
      }
    } else if (auto reason = decode_one(*found, spec.type, value)) {
      result.error = argument_error(command, spec.key, *reason);
      return result;
    }
    // Absent flags are stored too, since at() throws for a key that was never set and flag() could
    // not report "not given".
    result.args.set(spec.key, std::move(value));
  }
  return result;
}

const ArgValue& DecodedArgs::at(std::string_view key) const {
  auto it = values_.find(key);
  // A key outside the command's specs is a mistake in the program and not in the page's input, so
  // it throws instead of giving an error reply.
  if (it == values_.end()) throw std::logic_error("argument not in the command's table: " + std::string(key));
  return it->second;
}

// std::get throws std::bad_variant_access if the key was decoded as another type; list() and map()
// behave the same way. The reference stays valid only as long as this object keeps the value.
const std::string& DecodedArgs::text(std::string_view key) const { return std::get<std::string>(at(key)); }

const std::vector<std::string>& DecodedArgs::list(std::string_view key) const {
  return std::get<std::vector<std::string>>(at(key));
}

std::optional<bool> DecodedArgs::flag(std::string_view key) const {
  const auto& v = at(key);
  // A stored value that is not a bool gives nothing, so callers can tell "not given" from false.
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  return std::nullopt;
}

const std::map<std::string, std::string>& DecodedArgs::map(std::string_view key) const {
  return std::get<std::map<std::string, std::string>>(at(key));
}

}  // namespace barnlow
