#pragma once

#include <string>
#include <string_view>

#include "flop/flop_cards.h"

namespace tavrin::flop {

inline void WriteCount(OutsWriter& outs, std::string_view count) { outs.SetOutsCount(std::string(count)); }

inline void WriteEntry(OutsWriter& outs, int n, std::string_view out, std::string_view label) {
  outs.SetOutEntry(n, std::string(out), std::string(label));
}

// A straight out: a rank code as decimal text.
inline void WriteCodeEntry(OutsWriter& outs, int n, int code, std::string_view label) {
  outs.SetOutEntry(n, std::to_string(code), std::string(label));
}

inline bool Pairs(const FlopCard& a, const FlopCard& b) { return a.rank_text == b.rank_text; }

}  // namespace tavrin::flop
