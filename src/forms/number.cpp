/*
 * Parses with std::from_chars, which never throws and skips no blanks.
 */
#include "forms/number.h"

#include <charconv>

namespace tavrin::forms {

std::optional<int> ParseInt16(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  // The signed 16-bit range: "40000" parses above but is refused here.
  if (value < -32768 || value > 32767) return std::nullopt;
  return value;
}

}  // namespace tavrin::forms
