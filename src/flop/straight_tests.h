#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tavrin::flop {

enum class StraightShape { None, Ordinary, Wheel };

// The five-card straight test on rank codes: the average of the five must be
// one of them, or 204.6 for A-2-3-4-5; a card strictly above the other four
// may stand at most 4 above each of them. It does not ask for distinct codes:
// each user guards against repeated ranks itself.
StraightShape StraightAverageTest(const std::array<std::int16_t, 5>& codes);

struct DrawEnds {
  int top;
  int bottom;
};

// The open-ended straight-draw test on four rank codes: the average plus 0.5
// is one of them, with a single top below the Ace, a single bottom among the
// other three and less than 5 between them. The two middle codes are not
// compared, so a repeated middle code passes: each user guards on rank texts.
std::optional<DrawEnds> DrawAverageTest(const std::array<std::int16_t, 4>& codes);

}  // namespace tavrin::flop
