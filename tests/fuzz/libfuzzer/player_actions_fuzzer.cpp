#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "player_actions.h"

// libFuzzer's entry: the input bytes pick the machine and the actions, and a
// broken check aborts with the shortened session.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tavrin::fuzz::Session session = tavrin::fuzz::SessionFromBytes({data, size});
  if (tavrin::fuzz::Play(session).fault.empty()) return 0;
  std::fputs(tavrin::fuzz::Describe(tavrin::fuzz::Shrink(session)).c_str(), stderr);
  std::abort();
}
