/*
 * Checks the two straight tests on fixed hands. StraightAverageTest must sort five rank codes into
 * an ordinary straight, the wheel or neither, and must give the same answer for every ordering.
 * The codes run from 201 for the 2 up to 213 for the Ace. DrawAverageTest must pass only a
 * four-card run or one repeated-middle shape, and must report the lowest and highest code. The
 * cases with repeated ranks record what the tests return when callers have not first excluded
 * pairs.
 */
#include "flop/straight_tests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavrin::flop {
namespace {

// One five-card input and the shape StraightAverageTest must return for each of its orderings.
struct FiveCase {
  std::array<std::int16_t, 5> codes;
  StraightShape shape;
};

TEST(StraightAverageTest, RecognisesStraightsAndTheWheelInAnyOrder) {
  const FiveCase cases[] = {
      {{208, 207, 206, 205, 204}, StraightShape::Ordinary},  // 9-8-7-6-5
      {{213, 212, 211, 210, 209}, StraightShape::Ordinary},  // A-K-Q-J-10, the Ace on top
      {{213, 201, 202, 203, 204}, StraightShape::Wheel},     // A-2-3-4-5
      {{212, 213, 201, 202, 203}, StraightShape::None},      // K-A-2-3-4: the Ace 12 above the 2
      {{208, 207, 206, 205, 203}, StraightShape::None},      // 9-8-7-6-4: the 9 five above the 4
      {{201, 202, 203, 204, 206}, StraightShape::None},
      // Without the users' guards, repeated ranks pass.
      {{205, 205, 207, 209, 209}, StraightShape::Ordinary},  // 6-6-8-10-10: shared top not measured
      {{201, 203, 203, 203, 205}, StraightShape::Ordinary},  // 2-4-4-4-6
      {{203, 203, 204, 204, 206}, StraightShape::Ordinary},  // 4-4-5-5-7
      {{201, 202, 203, 205, 212}, StraightShape::Wheel},     // 2-3-4-6-K sums like the wheel
      {{213, 201, 201, 204, 204}, StraightShape::Wheel},     // A-2-2-5-5
  };
  for (const FiveCase& c : cases) {
    auto codes = c.codes;
    // next_permutation steps from the current order to the last one, so sorting first makes the
    // loop visit every distinct ordering. With repeated codes each distinct arrangement is visited
    // once, for example 30 times for 205,205,207,209,209.
    std::sort(codes.begin(), codes.end());
    do {
      EXPECT_EQ(StraightAverageTest(codes), c.shape) << codes[0] << " " << codes[1] << " " << codes[2] << " "
                                                     << codes[3] << " " << codes[4];
    } while (std::next_permutation(codes.begin(), codes.end()));
  }
}

TEST(DrawAverageTest, PassesExactlySeventeenMultisetsOfFourCodes) {
  int passing = 0;
  // Each inner loop starts at the outer index, so every multiset of four codes is visited once and
  // already sorted low to high. That is why bottom must equal a and top must equal d.
  for (int a = 201; a <= 213; ++a) {
    for (int b = a; b <= 213; ++b) {
      for (int c = b; c <= 213; ++c) {
        for (int d = c; d <= 213; ++d) {
          std::array<std::int16_t, 4> codes = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                               static_cast<std::int16_t>(c), static_cast<std::int16_t>(d)};
          auto ends = DrawAverageTest(codes);
          if (!ends) continue;
          ++passing;
          EXPECT_EQ(ends->top, d);
          EXPECT_EQ(ends->bottom, a);
          const bool run = b == a + 1 && c == a + 2 && d == a + 3;
          const bool repeated_middle = b == a + 3 && c == a + 3 && d == a + 4;
          EXPECT_TRUE(run || repeated_middle) << a << " " << b << " " << c << " " << d;
        }
      }
    }
  }
  EXPECT_EQ(passing, 17);
}

TEST(DrawAverageTest, RejectsTheAceEndsAndGaps) {
  EXPECT_FALSE(DrawAverageTest({210, 211, 212, 213}));  // J-Q-K-A
  EXPECT_FALSE(DrawAverageTest({213, 201, 202, 203}));  // A-2-3-4
  EXPECT_FALSE(DrawAverageTest({208, 207, 205, 204}));  // 9-8-6-5
  auto ends = DrawAverageTest({207, 205, 206, 208});    // 8-6-7-9 in any order
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->top, 208);
  EXPECT_EQ(ends->bottom, 205);
}

}  // namespace
}  // namespace tavrin::flop
