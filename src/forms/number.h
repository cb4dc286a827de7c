#pragma once

#include <optional>
#include <string_view>

namespace tavrin::forms {

// A field's text as a whole decimal number in the 16-bit range, or nothing
// when the text is not such a number. Conversions never throw.
std::optional<int> ParseInt16(std::string_view text);

}  // namespace tavrin::forms
