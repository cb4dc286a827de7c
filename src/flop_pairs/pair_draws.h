#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flop/flop_cards.h"

// What the pair-with-draws advisors share: who holds the pair, the flush
// draw, the straight outs around the pair and the writing of the outs memory.
namespace tavrin::flop_pairs {

// The pocket card that pairs the pair card, and the other one.
struct PairRoles {
  const flop::FlopCard* paired;
  const flop::FlopCard* kicker;
};

// Exactly one pocket card has the pair card's rank text, and neither side
// card has a pocket card's rank text. The side cards are not compared with
// each other.
std::optional<PairRoles> MatchPair(const flop::FlopCards& cards);

// The suit of four cards among the five: the pocket cards with both side
// cards in Pocket1's suit, or the pair card, both side cards and a pocket
// card in the pair card's suit.
std::optional<std::string> FourFlush(const flop::FlopCards& cards);

// The ranks that complete a straight for a top pair: none, one, or the lower
// and then the upper end of an open run. The Ace never plays low.
std::vector<int> TopPairStraightOuts(int pair, int kicker, int side1, int side2);

// A lower pair's straight draw, with the high side card on top.
struct LowerPairDraw {
  bool far_kicker = false;  // the kicker lies more than three ranks from the pair
  std::vector<int> outs;    // none, the missing rank, or the lower then the upper end
};
LowerPairDraw ClassifyLowerPairDraw(int pair, int kicker, int high_side, int other_side);

// Writes the answer's outs memory in the order the later streets expect:
// the count, the paired card, the kicker and the two side cards by slot, the
// flush suit when there is a flush draw, then the straight outs.
void WritePairOuts(flop::OutsWriter& outs, const std::string& count, const PairRoles& roles,
                   const flop::FlopCards& cards, const std::optional<std::string>& flush_suit,
                   const std::vector<int>& straight_outs);

}  // namespace tavrin::flop_pairs
