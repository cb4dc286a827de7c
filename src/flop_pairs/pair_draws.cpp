#include "flop_pairs/pair_draws.h"

#include <algorithm>
#include <cstdlib>

#include "board/cards.h"
#include "flop/handover_texts.h"
#include "flop/write_outs.h"

namespace tavrin::flop_pairs {

namespace {

using board::kAceCode;
using board::kTwoCode;
using flop::Pairs;

// The outs of four ranks in a row: both neighbours, or the one that exists,
// since the Ace never counts below the 2.
std::vector<int> RunOuts(int bottom, int top) {
  if (bottom == kTwoCode) return {top + 1};
  if (top == kAceCode) return {bottom - 1};
  return {bottom - 1, top + 1};
}

}  // namespace

std::optional<PairRoles> MatchPair(const flop::FlopCards& cards) {
  const auto holds_pair = [&cards](const flop::FlopCard& paired, const flop::FlopCard& kicker) {
    return Pairs(cards.flop1, paired) && !Pairs(kicker, paired) && !Pairs(cards.flop2, paired) &&
           !Pairs(cards.flop3, paired) && !Pairs(cards.flop2, kicker) && !Pairs(cards.flop3, kicker);
  };
  if (holds_pair(cards.pocket1, cards.pocket2)) return PairRoles{&cards.pocket1, &cards.pocket2};
  if (holds_pair(cards.pocket2, cards.pocket1)) return PairRoles{&cards.pocket2, &cards.pocket1};
  return std::nullopt;
}

std::optional<std::string> FourFlush(const flop::FlopCards& cards) {
  const std::string& pocket_suit = cards.pocket1.suit;
  if (cards.pocket2.suit == pocket_suit && cards.flop2.suit == pocket_suit &&
      cards.flop3.suit == pocket_suit) {
    return pocket_suit;
  }
  const std::string& pair_suit = cards.flop1.suit;
  if (cards.flop2.suit == pair_suit && cards.flop3.suit == pair_suit &&
      (cards.pocket1.suit == pair_suit || cards.pocket2.suit == pair_suit)) {
    return pair_suit;
  }
  return std::nullopt;
}

std::vector<int> TopPairStraightOuts(int pair, int kicker, int side1, int side2) {
  const auto sides_are = [side1, side2](int a, int b) {
    return (side1 == a && side2 == b) || (side1 == b && side2 == a);
  };
  // Only these shapes count: every run of four, and five of the inside draws.
  switch (pair - kicker) {
    case 1:
      if (sides_are(kicker - 1, kicker - 2)) return RunOuts(kicker - 2, pair);
      if (sides_are(kicker - 1, kicker - 3)) return {kicker - 2};
      break;
    case 2:
      if (sides_are(kicker + 1, kicker - 1)) return RunOuts(kicker - 1, pair);
      if (sides_are(kicker + 1, kicker - 2)) return {kicker - 1};
      break;
    case 3:
      if (sides_are(kicker + 2, kicker + 1)) return RunOuts(kicker, pair);
      if (sides_are(kicker + 1, kicker - 1)) return {kicker + 2};
      if (sides_are(kicker + 2, kicker - 1)) return {kicker + 1};
      break;
    case -1:
      if (sides_are(pair - 1, pair - 2)) return RunOuts(pair - 2, kicker);
      if (sides_are(pair - 1, pair - 3)) return {pair - 2};
      break;
    default:
      break;
  }
  return {};
}

LowerPairDraw ClassifyLowerPairDraw(int pair, int kicker, int high_side, int other_side) {
  if (std::abs(kicker - pair) > 3) return {.far_kicker = true};
  // A draw counts only under the high side card, never topped by the kicker.
  if (kicker > high_side) return {};
  const int low = std::min({pair, kicker, other_side});
  if (high_side - low == 3) return {.outs = RunOuts(low, high_side)};
  if (high_side - low != 4) return {};
  // The pocket cards on the two lowest ranks with the other side card right
  // above them is not taken for a draw.
  if (other_side == low + 2 && std::max(pair, kicker) == low + 1) return {};
  for (int rank = low + 1; rank < high_side; ++rank) {
    if (rank != pair && rank != kicker && rank != other_side) return {.outs = {rank}};
  }
  return {};
}

void WritePairOuts(flop::OutsWriter& outs, const std::string& count, const PairRoles& roles,
                   const flop::FlopCards& cards, const std::optional<std::string>& flush_suit,
                   const std::vector<int>& straight_outs) {
  outs.SetOutsCount(count);
  const std::string three_of_a_kind(flop::kLabelThreeOfAKind);
  const std::string two_pair(flop::kLabelTwoPair);
  outs.SetOutEntry(1, roles.paired->rank_text, three_of_a_kind);
  outs.SetOutEntry(2, roles.kicker->rank_text, two_pair);
  // Entries 3 and 4 follow the slots, whichever side card is high.
  outs.SetOutEntry(3, cards.flop2.rank_text, two_pair);
  outs.SetOutEntry(4, cards.flop3.rank_text, two_pair);
  if (flush_suit) outs.SetFlushOut(*flush_suit);
  int entry = flop::kStraightOut;
  for (int out : straight_outs) {
    outs.SetOutEntry(entry++, std::to_string(out), std::string(flop::kLabelStraight));
  }
}

}  // namespace tavrin::flop_pairs
