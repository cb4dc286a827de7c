#include "flop/straight_tests.h"

#include <algorithm>

#include "board/cards.h"

namespace tavrin::flop {
namespace {

// 213 + 201 + 202 + 203 + 204: five times the average of A-2-3-4-5.
constexpr int kWheelSum = 1023;

// The code of the card strictly above all others, if there is one.
template <std::size_t N>
std::optional<int> UniqueTop(const std::array<std::int16_t, N>& codes) {
  const int top = *std::max_element(codes.begin(), codes.end());
  if (std::count(codes.begin(), codes.end(), top) != 1) return std::nullopt;
  return top;
}

}  // namespace

// The average is compared on whole numbers: it equals a code exactly when the
// sum is five times that code, and is 204.6 exactly when the sum is 1023.
StraightShape StraightAverageTest(const std::array<std::int16_t, 5>& codes) {
  int sum = 0;
  for (int code : codes) sum += code;
  if (sum != kWheelSum) {
    if (auto top = UniqueTop(codes)) {
      for (int code : codes) {
        if (*top - code > 4) return StraightShape::None;
      }
    }
  }
  if (sum % 5 == 0 && std::find(codes.begin(), codes.end(), sum / 5) != codes.end()) {
    return StraightShape::Ordinary;
  }
  if (sum == kWheelSum) return StraightShape::Wheel;
  return StraightShape::None;
}

// The average plus 0.5 equals a code k exactly when the sum is 4 * k - 2.
std::optional<DrawEnds> DrawAverageTest(const std::array<std::int16_t, 4>& codes) {
  int sum = 0;
  for (int code : codes) sum += code;
  if ((sum + 2) % 4 != 0 || std::find(codes.begin(), codes.end(), (sum + 2) / 4) == codes.end()) {
    return std::nullopt;
  }
  auto top = UniqueTop(codes);
  if (!top || *top >= board::kAceCode) return std::nullopt;
  std::array<std::int16_t, 3> rest{};
  std::copy_if(codes.begin(), codes.end(), rest.begin(), [&](int code) { return code != *top; });
  const int bottom = *std::min_element(rest.begin(), rest.end());
  if (std::count(rest.begin(), rest.end(), bottom) != 1) return std::nullopt;
  if (*top - bottom >= 5) return std::nullopt;
  return DrawEnds{*top, bottom};
}

}  // namespace tavrin::flop
