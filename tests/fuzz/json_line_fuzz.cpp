// libFuzzer target: the record-line check against nlohmann's parser. The two
// disagree by design only where nlohmann is stricter (lone surrogate escapes,
// numbers beyond a double) or looser (a leading byte-order mark, input cut at a
// NUL byte); those inputs are judged here by rule or by the Python check over the
// corpus instead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "lib/record/json_line.h"

namespace {

struct DepthAndError : nlohmann::json_sax<nlohmann::json> {
  int depth = 0;
  int deepest = 0;
  int error_id = 0;
  std::string error_text;

  bool open() {
    deepest = std::max(deepest, ++depth);
    return true;
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --depth, true; }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return --depth, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_id = e.id;
    error_text = e.what();
    return false;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool ours = barnlow::is_one_json_value(input);

  // A byte-order mark is not JSON white space; a NUL byte is valid neither in nor out of a string.
  if (input.starts_with("\xEF\xBB\xBF") || input.find('\0') != std::string_view::npos) {
    if (ours) std::abort();
    return 0;
  }
  DepthAndError sax;
  const bool parsed = nlohmann::json::sax_parse(input, &sax);
  if (parsed) {
    if (ours != (sax.deepest <= barnlow::kMaxJsonDepth)) std::abort();
    return 0;
  }
  const bool nlohmann_stricter =
      sax.error_id == 406 || sax.error_text.find("surrogate") != std::string::npos;
  if (!nlohmann_stricter && ours) std::abort();
  return 0;
}
