#pragma once

#include <cstdlib>

namespace tavrin {

// The sanitizer run sets TAVRIN_SWEEP_SHARE=n so that the longest sweeps take
// one case in n of their outer loop; unset, they take every case.
inline int SweepShare() {
  const char* share = std::getenv("TAVRIN_SWEEP_SHARE");
  const int n = share == nullptr ? 1 : std::atoi(share);
  return n > 1 ? n : 1;
}

}  // namespace tavrin
