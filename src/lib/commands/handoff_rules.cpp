/*
 * Checks the text of a web link, phone number or mail link with plain string tests. The functions
 * keep no state, start nothing and don't call one another.
 */
#include "lib/commands/handoff_rules.h"

#include "lib/text/utf8_text.h"
#include "lib/text/unicode_text.h"

namespace barnlow {

bool is_web_link(std::string_view url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  // Bounds the length first, so the scans below read at most 1,999 bytes.
  if (url.size() > kLongestWebLinkBytes) return false;
  if (url.find_first_of("\"<>") != std::string_view::npos) return false;
  return is_valid_utf8(url) && !has_white_space(url);
}

bool is_phone_number(std::string_view number) {
  if (number.empty() || number.size() > kLongestPhoneNumber) return false;
  for (char c : number) {
    if (!((c >= '0' && c <= '9') || c == '#' || c == '*' || c == '+')) return false;
  }
  return true;
}

bool is_mail_link(std::string_view mailto) {
  return mailto.starts_with("mailto:") && mailto.find('"') == std::string_view::npos;
}

}  // namespace barnlow
