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

// Rank texts are one or two characters: compared in place, without a call to
// memcmp, since the chain compares them many times for every hand.
inline bool Pairs(const FlopCard& a, const FlopCard& b) {
  const std::string& x = a.rank_text;
  const std::string& y = b.rank_text;
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace tavrin::flop
