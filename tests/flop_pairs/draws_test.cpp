// The straight-draw rules against their tables, written out row by row as
// the advisors' definitions give them, over every rank tuple an advisor can
// pass. Every row must be reached, so a row that can never match shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "flop_pairs/pair_draws.h"

namespace tavrin::flop_pairs {
namespace {

using Outs = std::vector<int>;

// Rank codes run one per rank from the deuce at 201 to the Ace at 213, so adjacent ranks differ by
// one; the ten, for example, is 209.
constexpr int kDeuce = 201;
constexpr int kAce = 213;

// --- Top pair -------------------------------------------------------------

struct TopRow {
  // The number of the row that matched, or 0 when none did; row 0 always carries empty outs, and
  // the others list the straight outs lower first.
  int row;
  Outs outs;
};

// Four in a row from low to high: the end ranks, the Ace never below the 2.
Outs FourInARow(int low, int high) {
  // Each end of the run gives one out unless that end is the deuce or the Ace: FourInARow(208,
  // 211) gives {207, 212}, FourInARow(201, 204) only {205} and FourInARow(210, 213) only {209}, so
  // an Ace never counts below the deuce.
  if (low == kDeuce) return {high + 1};
  if (high == kAce) return {low - 1};
  return {low - 1, high + 1};
}

// Top pair with a flush draw: the kicker against the pair, the side cards in
// either order.
TopRow TopPairTable(int p, int k, int s1, int s2) {
  // Matches the two side cards as a set, so no row has to list both orders. No row asks for two
  // equal ranks, so hands whose side cards pair fall through to row 0.
  const auto sides = [&](int a, int b) { return (s1 == a && s2 == b) || (s1 == b && s2 == a); };
  // Rows 1 to 4 hold four ranks in a row, open where FourInARow allows. With p 211, k 212 and
  // sides 210 and 209, row 1 spans 209 to 212 and gives {208, 213}.
  if (k == p + 1 && sides(p - 1, p - 2)) return {1, FourInARow(p - 2, p + 1)};
  if (k == p - 1 && sides(p - 2, p - 3)) return {2, FourInARow(p - 3, p)};
  if (k == p - 2 && sides(p - 1, p - 3)) return {3, FourInARow(p - 3, p)};
  if (k == p - 3 && sides(p - 1, p - 2)) return {4, FourInARow(p - 3, p)};
  // Rows 5 to 9 hold four of five consecutive ranks, and the rank in the gap is the single out;
  // row 5 holds p-3, p-1, p and p+1, so only p-2 fills it. Other one-gap shapes, such as the
  // kicker at p-1 with sides at p-3 and p-4, fall through to row 0.
  if (k == p + 1 && sides(p - 1, p - 3)) return {5, {p - 2}};
  if (k == p - 1 && sides(p - 2, p - 4)) return {6, {p - 3}};
  if (k == p - 2 && sides(p - 1, p - 4)) return {7, {p - 3}};
  if (k == p - 3 && sides(p - 2, p - 4)) return {8, {p - 1}};
  if (k == p - 3 && sides(p - 1, p - 4)) return {9, {p - 2}};
  // Row 0 holds every hand with no counted draw, including each hand whose side cards pair.
  return {0, {}};
}

// Top pair without a flush draw: shapes by d = pair - kicker, sides relative
// to the kicker (or to the pair when the kicker is above it).
TopRow TopPairShapeTable(int pair, int kicker, int side1, int side2) {
  // TopPairTable reaches the same empty answer for paired side cards through its sides check
  // alone.
  if (side1 == side2) return {0, {}};
  const auto sides = [&](int a, int b) {
    return (side1 == a && side2 == b) || (side1 == b && side2 == a);
  };
  // d is positive when the kicker lies below the pair and -1 when it sits one above. A kicker two
  // or more above the pair, or more than three below it, matches no row.
  const int d = pair - kicker;
  // Rows 1, 3 and 5 are TopPairTable's rows 2, 3 and 4, and row 8 is its row 1, written from the
  // kicker's side. With d 1 and sides at kicker-1 and kicker-2, the run covers kicker-2 up to the
  // pair.
  if (d == 1 && sides(kicker - 1, kicker - 2)) return {1, FourInARow(kicker - 2, pair)};
  // The one-out rows cover the same hands as TopPairTable's rows 5 to 9. Here the kicker at p-1
  // with sides at p-2 and p-4 leaves the gap at kicker-2, which is p-3, as in that table's row 6.
  if (d == 1 && sides(kicker - 1, kicker - 3)) return {2, {kicker - 2}};
  if (d == 2 && sides(kicker + 1, kicker - 1)) return {3, FourInARow(kicker - 1, pair)};
  if (d == 2 && sides(kicker + 1, kicker - 2)) return {4, {kicker - 1}};
  if (d == 3 && sides(kicker + 2, kicker + 1)) return {5, FourInARow(kicker, pair)};
  if (d == 3 && sides(kicker + 1, kicker - 1)) return {6, {kicker + 2}};
  if (d == 3 && sides(kicker + 2, kicker - 1)) return {7, {kicker + 1}};
  if (d == -1 && sides(pair - 1, pair - 2)) return {8, FourInARow(pair - 2, kicker)};
  if (d == -1 && sides(pair - 1, pair - 3)) return {9, {pair - 2}};
  return {0, {}};
}

// Every hand the top-pair advisors accept: the pair above both side cards,
// the kicker on no other rank; the side cards may pair.
template <typename Visit>
void ForEachTopPairTuple(Visit visit) {
  // Side cards run strictly below the pair and may equal each other; the kicker takes any other
  // rank, including ranks above the pair. A deuce pair yields no tuples, since no side card fits
  // below it.
  for (int p = kDeuce; p <= kAce; ++p)
    for (int k = kDeuce; k <= kAce; ++k)
      for (int s1 = kDeuce; s1 < p; ++s1)
        for (int s2 = kDeuce; s2 < p; ++s2)
          if (k != p && k != s1 && k != s2) visit(p, k, s1, s2);
}

// Every tuple must get the same outs from TopPairStraightOuts and from both tables, and the same
// outs again with the side cards swapped.
TEST(TopPairStraightOutsTest, EqualsBothTablesOverEveryRankTuple) {
  std::set<int> rows, shapes;
  ForEachTopPairTuple([&](int p, int k, int s1, int s2) {
    const Outs outs = TopPairStraightOuts(p, k, s1, s2);
    const TopRow row = TopPairTable(p, k, s1, s2);
    const TopRow shape = TopPairShapeTable(p, k, s1, s2);
    EXPECT_EQ(outs, row.outs) << p << " " << k << " " << s1 << " " << s2;
    EXPECT_EQ(outs, shape.outs) << p << " " << k << " " << s1 << " " << s2;
    EXPECT_EQ(TopPairStraightOuts(p, k, s2, s1), outs);
    rows.insert(row.row);
    shapes.insert(shape.row);
  });
  // Ten distinct row numbers means that rows 0 to 9 each matched at least one tuple; a row whose
  // condition can never hold would leave only nine.
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(shapes.size(), 10u);
}

// Hand-picked rank codes: a board pair, runs that touch the deuce or the Ace with the kicker in
// each place, and inside draws on both sides of the counted ones.
TEST(TopPairStraightOutsTest, RunsToTheEndsAndInsideDraws) {
  struct Case {
    int pair, kicker, side1, side2;
    Outs outs;
  };
  const Case cases[] = {
      {209, 208, 207, 207, {}},          // a pair on the board
      {212, 211, 210, 209, {208, 213}},  // K-Q-J-10
      {211, 212, 210, 209, {208, 213}},
      {213, 212, 211, 210, {209}},  // A-K-Q-J, whichever card is the kicker
      {213, 210, 212, 211, {209}},
      {212, 213, 211, 210, {209}},
      {204, 203, 202, 201, {205}},  // 5-4-3-2
      {204, 201, 203, 202, {205}},
      {203, 204, 202, 201, {205}},
      {203, 213, 202, 201, {}},  // the Ace never plays low
      {213, 204, 203, 202, {}},
      {208, 205, 207, 204, {206}},  // an inside draw that counts
      {208, 207, 205, 204, {}},     // and some that do not
      {208, 206, 205, 204, {}},
      {208, 209, 206, 205, {}},
      {208, 210, 207, 206, {}},
      {208, 204, 207, 206, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TopPairStraightOuts(c.pair, c.kicker, c.side1, c.side2), c.outs)
        << c.pair << " " << c.kicker << " " << c.side1 << " " << c.side2;
  }
}

// --- Lower pair -----------------------------------------------------------

enum class Head { kGoodDraws, kOneBet, kNoBet };

// Rows run from 1 to 41 with no row 0, since each kicker group ends in a catch-all row.
struct LowerRow {
  int row;
  Head head;
  Outs outs;
};

// The lower pair without a flush draw: P pair, K kicker, H high side card,
// O other side card; the first row of the kicker's group that holds decides.
LowerRow LowerPairTable(int P, int K, int H, int O) {
  constexpr Head G = Head::kGoodDraws;
  constexpr Head B = Head::kOneBet;
  // The kicker's offset from the pair picks the group; K never equals P. Any offset beyond three
  // lands on row 41, the only row that calls for no bet at all.
  switch (K - P) {
    case -1:
      // Rows 1 to 3 run from P-2 to P+1, open at both ends unless an end is the deuce or the Ace.
      // With P 205, K 204, O 203 and H 206, row 1 gives {202, 207}.
      if (O == P - 2 && H == P + 1 && H < 213 && O > 201) return {1, G, {O - 1, H + 1}};
      if (O == P - 2 && H == P + 1 && H < 213 && O == 201) return {2, G, {H + 1}};
      if (O == P - 2 && H == P + 1 && H == 213) return {3, G, {O - 1}};
      // In rows 4 to 6 the side cards at P+1 and P+2 extend the run from the kicker at P-1 up to
      // H. With the kicker at the deuce there is no K-1, so only H+1 is left.
      if (O == P + 1 && H == P + 2 && K > 201 && H < 213) return {4, G, {K - 1, H + 1}};
      if (O == P + 1 && H == P + 2 && K == 201 && H < 213) return {5, G, {H + 1}};
      if (O == P + 1 && H == P + 2 && H == 213) return {6, G, {K - 1}};
      // Rows 7 to 9 have one gap and give the rank that fills it; in row 7 the ranks P-2, P-1, P
      // and P+2 miss only P+1.
      if (O == P - 2 && H == P + 2) return {7, G, {P + 1}};
      if (O == P + 2 && H == P + 3) return {8, G, {P + 1}};
      if (O == P - 3 && H == P + 1) return {9, G, {O + 1}};
      // Any other hand with an adjacent kicker has no counted draw and gets the one-bet advice, as
      // do rows 17, 20, 30, 37 and 40 in their groups.
      return {10, B, {}};
    case -2:
      // With the kicker two below the pair, only a side card at P-1 closes the run (rows 11 to
      // 13); otherwise the single missing rank is K+1 or P+1.
      if (O == P - 1 && H == P + 1 && K > 201 && H < 213) return {11, G, {K - 1, H + 1}};
      if (O == P - 1 && H == P + 1 && K == 201 && H < 213) return {12, G, {H + 1}};
      if (O == P - 1 && H == P + 1 && H == 213) return {13, G, {K - 1}};
      if (O == P + 1 && H == P + 2) return {14, G, {K + 1}};
      if (O == P - 1 && H == P + 2) return {15, G, {P + 1}};
      if (O == P - 3 && H == P + 1) return {16, G, {K + 1}};
      return {17, B, {}};
    // With the kicker three below the pair no open run fits, so only the two one-gap shapes count:
    // P-1 missing in row 18, and P-2 missing in row 19.
    case -3:
      if (O == P - 2 && H == P + 1) return {18, G, {O + 1}};
      if (O == P - 1 && H == P + 1) return {19, G, {K + 1}};
      return {20, B, {}};
    // A positive offset puts the kicker above the pair, so in rows 24 to 26 the run starts at P
    // itself and the lower out is P-1.
    case 1:
      if (O == P - 1 && H == P + 2 && H < 213 && O > 201) return {21, G, {O - 1, H + 1}};
      if (O == P - 1 && H == P + 2 && H < 213 && O == 201) return {22, G, {H + 1}};
      if (O == P - 1 && H == P + 2 && H == 213) return {23, G, {O - 1}};
      if (O == P + 2 && H == P + 3 && H < 213 && P > 201) return {24, G, {P - 1, H + 1}};
      if (O == P + 2 && H == P + 3 && P == 201 && H < 213) return {25, G, {H + 1}};
      if (O == P + 2 && H == P + 3 && H == 213) return {26, G, {P - 1}};
      if (O == P - 1 && H == P + 3) return {27, G, {K + 1}};
      if (O == P + 3 && H == P + 4) return {28, G, {K + 1}};
      if (O == P - 2 && H == P + 2) return {29, G, {O + 1}};
      return {30, B, {}};
    case 2:
      if (O == P + 1 && H == P + 3 && P > 201 && H < 213) return {31, G, {P - 1, H + 1}};
      if (O == P + 1 && H == P + 3 && P == 201 && H < 213) return {32, G, {H + 1}};
      if (O == P + 1 && H == P + 3 && H == 213) return {33, G, {P - 1}};
      if (O == P + 3 && H == P + 4) return {34, G, {P + 1}};
      if (O == P + 1 && H == P + 4) return {35, G, {K + 1}};
      if (O == P - 1 && H == P + 3) return {36, G, {P + 1}};
      return {37, B, {}};
    // With the kicker three above the pair, rows 38 and 39 miss P+2 and P+1 respectively.
    case 3:
      if (O == P + 1 && H == P + 4) return {38, G, {O + 1}};
      if (O == P + 2 && H == P + 4) return {39, G, {P + 1}};
      return {40, B, {}};
    default:
      return {41, Head::kNoBet, {}};
  }
}

// The lower pair with a flush draw: the same ranks, L the low side card.
struct FlushRow {
  int row;
  Outs outs;
};
// Uses the same 41 rows and rank conditions as LowerPairTable, with L in O's place and no advice
// column; L is always below H in the tuples passed.
FlushRow LowerPairFlushDrawTable(int P, int K, int H, int L) {
  if (K == P - 1) {
    if (H == P + 1 && L == P - 2 && H < 213 && L > 201) return {1, {L - 1, H + 1}};
    if (H == P + 1 && L == P - 2 && L == 201 && H < 213) return {2, {H + 1}};
    if (H == P + 1 && L == P - 2 && H == 213) return {3, {L - 1}};
    if (L == P + 1 && H == P + 2 && H < 213 && K > 201) return {4, {K - 1, H + 1}};
    if (L == P + 1 && H == P + 2 && K == 201 && H < 213) return {5, {H + 1}};
    if (L == P + 1 && H == P + 2 && H == 213) return {6, {K - 1}};
    if (H == P + 2 && L == P - 2) return {7, {P + 1}};
    if (L == P + 2 && H == P + 3) return {8, {P + 1}};
    if (H == P + 1 && L == P - 3) return {9, {L + 1}};
    return {10, {}};
  }
  if (K == P - 2) {
    if (L == P - 1 && H == P + 1 && H < 213 && K > 201) return {11, {K - 1, H + 1}};
    if (L == P - 1 && H == P + 1 && K == 201 && H < 213) return {12, {H + 1}};
    if (L == P - 1 && H == P + 1 && H == 213) return {13, {K - 1}};
    if (L == P + 1 && H == P + 2) return {14, {K + 1}};
    if (L == P - 1 && H == P + 2) return {15, {P + 1}};
    if (H == P + 1 && L == P - 3) return {16, {K + 1}};
    return {17, {}};
  }
  if (K == P - 3) {
    if (L == P - 2 && H == P + 1) return {18, {L + 1}};
    if (L == P - 1 && H == P + 1) return {19, {K + 1}};
    return {20, {}};
  }
  if (K == P + 1) {
    if (H == P + 2 && L == P - 1 && H < 213 && L > 201) return {21, {L - 1, H + 1}};
    if (H == P + 2 && L == P - 1 && L == 201 && H < 213) return {22, {H + 1}};
    if (H == P + 2 && L == P - 1 && H == 213) return {23, {L - 1}};
    if (H == P + 3 && L == P + 2 && H < 213 && P > 201) return {24, {P - 1, H + 1}};
    if (H == P + 3 && L == P + 2 && P == 201 && H < 213) return {25, {H + 1}};
    if (H == P + 3 && L == P + 2 && H == 213) return {26, {P - 1}};
    if (H == P + 3 && L == P - 1) return {27, {K + 1}};
    if (H == P + 4 && L == P + 3) return {28, {K + 1}};
    if (H == P + 2 && L == P - 2) return {29, {L + 1}};
    return {30, {}};
  }
  if (K == P + 2) {
    if (H == P + 3 && L == P + 1 && H < 213 && P > 201) return {31, {P - 1, H + 1}};
    if (H == P + 3 && L == P + 1 && P == 201 && H < 213) return {32, {H + 1}};
    if (H == P + 3 && L == P + 1 && H == 213) return {33, {P - 1}};
    if (H == P + 4 && L == P + 3) return {34, {P + 1}};
    if (H == P + 4 && L == P + 1) return {35, {K + 1}};
    if (H == P + 3 && L == P - 1) return {36, {P + 1}};
    return {37, {}};
  }
  if (K == P + 3) {
    if (H == P + 4 && L == P + 1) return {38, {L + 1}};
    if (H == P + 4 && L == P + 2) return {39, {P + 1}};
    return {40, {}};
  }
  // Row 41 is a kicker more than three ranks from the pair.
  return {41, {}};
}

// The same rule as offsets from the pair: k - p, a - p (SideCard1, the
// other side card) and b - p (SideCard2, the high one).
enum class Draw { kFarKicker, kNone, kOneOut, kOpenEnded };
// One hand shape as offsets from the pair, where a is the other side card and b the high side
// card, together with the draw that shape holds.
struct OffsetRow {
  int k, a, b;
  Draw draw;
  int out10;  // the one out, or the lower out of an open-ended draw
  int out11;  // the upper out of an open-ended draw
};
// Six open-ended shapes followed by sixteen one-out shapes, 22 in all; no two rows share all three
// offsets. For example, {-1, -2, +1} holds pair-2 to pair+1 and opens to pair-3 and pair+2.
constexpr OffsetRow kOffsetRows[] = {
    {-2, -1, +1, Draw::kOpenEnded, -3, +2}, {-1, -2, +1, Draw::kOpenEnded, -3, +2},
    {-1, +1, +2, Draw::kOpenEnded, -2, +3}, {+1, -1, +2, Draw::kOpenEnded, -2, +3},
    {+1, +2, +3, Draw::kOpenEnded, -1, +4}, {+2, +1, +3, Draw::kOpenEnded, -1, +4},
    {-3, -2, +1, Draw::kOneOut, -1, 0},     {-3, -1, +1, Draw::kOneOut, -2, 0},
    {-2, -3, +1, Draw::kOneOut, -1, 0},     {-2, -1, +2, Draw::kOneOut, +1, 0},
    {-2, +1, +2, Draw::kOneOut, -1, 0},     {-1, -3, +1, Draw::kOneOut, -2, 0},
    {-1, -2, +2, Draw::kOneOut, +1, 0},     {-1, +2, +3, Draw::kOneOut, +1, 0},
    {+1, -2, +2, Draw::kOneOut, -1, 0},     {+1, -1, +3, Draw::kOneOut, +2, 0},
    {+1, +3, +4, Draw::kOneOut, +2, 0},     {+2, -1, +3, Draw::kOneOut, +1, 0},
    {+2, +1, +4, Draw::kOneOut, +3, 0},     {+2, +3, +4, Draw::kOneOut, +1, 0},
    {+3, +1, +4, Draw::kOneOut, +2, 0},     {+3, +2, +4, Draw::kOneOut, +1, 0},
};

struct OffsetAnswer {
  int row;  // -1 far kicker, 0 no row
  bool far_kicker;
  Outs outs;
};
OffsetAnswer OffsetTable(int p, int k, int a, int b) {
  // Same cutoff as LowerPairTable's default group: an offset beyond three marks a far kicker, and
  // no row is searched.
  if (k - p > 3 || k - p < -3) return {-1, true, {}};
  // A match returns the index plus one as its row number, so rows run from 1 to 22.
  for (int i = 0; i < static_cast<int>(std::size(kOffsetRows)); ++i) {
    const OffsetRow& row = kOffsetRows[i];
    if (k - p != row.k || a - p != row.a || b - p != row.b) continue;
    if (row.draw == Draw::kOneOut) return {i + 1, false, {p + row.out10}};
    // b is above both the pair and a, so the lowest of p, k and a is the run's low end. At the
    // deuce only the upper out remains, and with b the Ace only the lower one; for p 205, k 204, a
    // 203 and b 206, row 2 gives {202, 207}.
    const int lowest = std::min({p, k, a});
    if (lowest == kDeuce) return {i + 1, false, {p + row.out11}};
    if (b == kAce) return {i + 1, false, {p + row.out10}};
    return {i + 1, false, {p + row.out10, p + row.out11}};
  }
  return {0, false, {}};
}

// Every hand the lower-pair advisors accept: four different ranks, the high
// side card above the pair and the other side card.
template <typename Visit>
void ForEachLowerPairTuple(Visit visit) {
  // The pair is below the high side card h; the other side card o is below h and off the pair's
  // rank, above or below the pair; the kicker is on a fourth rank. Unlike the top-pair tuples, all
  // four ranks differ, and a pair of Aces yields nothing.
  for (int p = kDeuce; p <= kAce; ++p)
    for (int k = kDeuce; k <= kAce; ++k)
      for (int h = p + 1; h <= kAce; ++h)
        for (int o = kDeuce; o < h; ++o)
          if (k != p && k != h && k != o && o != p) visit(p, k, h, o);
}

// The advice column is derived from the classifier: a far kicker means no bet, a near kicker
// without outs means one bet, and any outs mean good draws.
TEST(LowerPairDrawTest, EqualsTheDecisionTableOverEveryRankTuple) {
  std::set<int> rows;
  ForEachLowerPairTuple([&](int p, int k, int h, int o) {
    const LowerPairDraw draw = ClassifyLowerPairDraw(p, k, h, o);
    const LowerRow row = LowerPairTable(p, k, h, o);
    rows.insert(row.row);
    EXPECT_EQ(draw.outs, row.outs) << "row " << row.row << ": " << p << " " << k << " " << h << " " << o;
    const Head head = draw.far_kicker      ? Head::kNoBet
                      : draw.outs.empty() ? Head::kOneBet
                                          : Head::kGoodDraws;
    EXPECT_EQ(head, row.head) << "row " << row.row << ": " << p << " " << k << " " << h << " " << o;
  });
  // All 41 rows must be reached, so a condition that no tuple can satisfy fails here.
  EXPECT_EQ(rows.size(), 41u);
}

// ClassifyLowerPairDraw takes only the four ranks, so the flush-draw table must give the same
// straight outs for every tuple.
TEST(LowerPairDrawTest, EqualsTheFlushDrawTableOverEveryRankTuple) {
  std::set<int> rows;
  ForEachLowerPairTuple([&](int p, int k, int h, int l) {
    const FlushRow row = LowerPairFlushDrawTable(p, k, h, l);
    rows.insert(row.row);
    EXPECT_EQ(ClassifyLowerPairDraw(p, k, h, l).outs, row.outs)
        << "row " << row.row << ": " << p << " " << k << " " << h << " " << l;
  });
  EXPECT_EQ(rows.size(), 41u);
}

// The tuple's h and o arrive here as b and a. OffsetTable takes the other side card before the
// high one, while the classifier takes the high one first.
TEST(LowerPairDrawTest, EqualsTheOffsetTableOverEveryRankTuple) {
  std::set<int> rows;
  ForEachLowerPairTuple([&](int p, int k, int b, int a) {
    const OffsetAnswer answer = OffsetTable(p, k, a, b);
    rows.insert(answer.row);
    const LowerPairDraw draw = ClassifyLowerPairDraw(p, k, b, a);
    EXPECT_EQ(draw.far_kicker, answer.far_kicker) << p << " " << k << " " << a << " " << b;
    EXPECT_EQ(draw.outs, answer.outs) << p << " " << k << " " << a << " " << b;
  });
  // The 22 table rows, plus 0 for a hand that matched no row and -1 for a far kicker.
  EXPECT_EQ(rows.size(), std::size(kOffsetRows) + 2);
}

}  // namespace
}  // namespace tavrin::flop_pairs
