#include "lib/export/file_name.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace barnlow {
namespace {

bool kept(UChar32 c) {
  if (c < 0) return false;
  // Brackets are safe in file names everywhere, and the pages name files with them ("money-lines (Taxes).csv").
  if (c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')') return true;
  if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
  const auto mask = U_GET_GC_MASK(c);
  return (mask & (U_GC_ND_MASK | U_GC_NL_MASK | U_GC_NO_MASK)) != 0;
}

}  // namespace

std::string sanitize_file_name(std::string_view name) {
  std::string clean;
  clean.reserve(name.size());
  const auto* s = reinterpret_cast<const uint8_t*>(name.data());
  const auto length = static_cast<int32_t>(name.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (kept(c)) clean.append(name.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return clean;
}

}  // namespace barnlow
