/*
 * Advises on a flop where one pocket card pairs the flop1 card and neither side card pairs either
 * pocket card. Each rule first finds the pair roles and then tests that the pair is top, or that a
 * named side card is highest. It may also ask for a four-card flush, and then computes the
 * straight outs. The number of straight outs picks a Reply from a three-row table. Answer writes
 * the outs and joins head, chance and tail. A rule that fails any test returns an empty string and
 * writes nothing.
 */
#include "flop_pairs/pair_advisors.h"

#include <cstdlib>

#include "flop_pairs/pair_draws.h"

namespace tavrin::flop_pairs {

namespace {

using flop::FlopCard;
using flop::FlopCards;
using flop::OutsWriter;

// Heads of the top-pair advice.
constexpr const char* kTopPairGreatDrawsRaise = "You just flopped Top Pair with great draws.  Raise.  ";
constexpr const char* kTopPairGreatDrawsReRaise =
    "You just flopped Top Pair with great draws.  Raise and Re-Raise.  ";
constexpr const char* kTopPairGoodDraws = "You just flopped Top Pair with good draws.  Raise.  ";
constexpr const char* kTopPairCall = "You just flopped Top Pair.  Call.  ";

// Heads of the lower-pair advice.
constexpr const char* kLowerPairGreatDraws =
    "You just flopped a Pair with great draws.  Call since you don't have Top Pair.  ";
constexpr const char* kLowerPairGoodDraws =
    "You just flopped a Pair with good draws.  Call since you don't have the Top Pair.  ";
constexpr const char* kLowerPairOneBet =
    "You just flopped a Pair.  Do not call more than one bet since you don't have the Top Pair.  ";
constexpr const char* kLowerPairNoBet =
    "You just flopped a Pair.  Do not call any bets since it is not Top Pair.  ";

// The chance of improving that goes with each outs count; 11 outs has two wordings.
constexpr const char* kChance26 =
    "You have about a 82.5% chance of catching one of many great hands on the turn ";
constexpr const char* kChance23 =
    "You have about a 75% chance of catching one of many great hands on the turn ";
constexpr const char* kChance20 =
    "You have about a 67.5% chance of catching one of many great hands on the turn ";
constexpr const char* kChance19 =
    "You have about a 65% chance of catching one of many great hands on the turn ";
constexpr const char* kChance15 =
    "You have about a 54.1% chance of catching one of many great hands on the turn ";
constexpr const char* kChance11GreatHands =
    "You have about a 41.7% chance of catching one of many great hands on the turn ";
constexpr const char* kChance11Outs =
    "You have about a 41.7% chance of catching one of your outs on the turn ";

constexpr const char* kTail = "and/or the river.";

// One answer: the outs count and the two pieces of advice before the tail.
struct Reply {
  // Outs count for the count field; every row pairs it with the chance wording for the same count.
  const char* count;
  const char* head;
  // Each chance text ends in a space so kTail follows it directly.
  const char* chance;
};

// Answers by the number of straight outs: none, one, two.
constexpr Reply kTopPairFlushDrawReplies[] = {
    {"20", kTopPairGreatDrawsRaise, kChance20},
    {"23", kTopPairGreatDrawsReRaise, kChance23},
    {"26", kTopPairGreatDrawsReRaise, kChance26},
};
// Without a flush draw the count grows by four per straight out, 11, 15, 19; the flush table above
// runs 20, 23, 26.
constexpr Reply kTopPairReplies[] = {
    {"11", kTopPairGoodDraws, kChance11GreatHands},
    {"15", kTopPairGoodDraws, kChance15},
    {"19", kTopPairGoodDraws, kChance19},
};
// Replaces the first row of kTopPairReplies only when there are no straight outs and the kicker is
// more than 3 ranks from the pair, lowering the advice from raise to call.
constexpr Reply kTopPairFarKickerReply = {"11", kTopPairCall, kChance11Outs};

// All three rows share one head; only the count and chance follow the straight outs.
constexpr Reply kLowerPairFlushDrawReplies[] = {
    {"20", kLowerPairGreatDraws, kChance20},
    {"23", kLowerPairGreatDraws, kChance23},
    {"26", kLowerPairGreatDraws, kChance26},
};
// With no straight outs a lower pair may call at most one bet; one or two outs make it a call.
constexpr Reply kLowerPairReplies[] = {
    {"11", kLowerPairOneBet, kChance11Outs},
    {"15", kLowerPairGoodDraws, kChance15},
    {"19", kLowerPairGoodDraws, kChance19},
};
// ClassifyLowerPairDraw reports a far kicker before it looks for a draw, so this reply always
// comes with no straight outs.
constexpr Reply kLowerPairFarKickerReply = {"11", kLowerPairNoBet, kChance11Outs};

// Outs are written before the text is built. Example: top pair, flush draw, one straight out
// writes count 23 and returns the Raise and Re-Raise head, the 75% chance and the tail.
std::string Answer(const Reply& reply, OutsWriter& outs, const PairRoles& roles, const FlopCards& cards,
                   const std::optional<std::string>& flush_suit, const std::vector<int>& straight_outs) {
  WritePairOuts(outs, reply.count, roles, cards, flush_suit, straight_outs);
  return std::string(reply.head) + reply.chance + kTail;
}

// Top pair: the paired rank strictly above both side cards, which may pair
// each other.
bool PairIsTop(const PairRoles& roles, const FlopCards& cards) {
  // Only the side slots are compared, since flop1 holds the pair itself; the kicker may stand
  // above the pair, so pair 205 with kicker 212 and sides 203, 203 is still top pair.
  const int pair = roles.paired->rank_code;
  return pair > cards.flop2.rank_code && pair > cards.flop3.rank_code;
}

// Side cards go in slot order; TopPairStraightOuts accepts them either way round and returns zero,
// one or two outs.
std::vector<int> TopPairOuts(const PairRoles& roles, const FlopCards& cards) {
  return TopPairStraightOuts(roles.paired->rank_code, roles.kicker->rank_code, cards.flop2.rank_code,
                             cards.flop3.rank_code);
}

std::string AdviseTopPairFlushDraw(const FlopCards& cards, OutsWriter& outs) {
  const auto roles = MatchPair(cards);
  if (!roles || !PairIsTop(*roles, cards)) return "";
  const auto flush_suit = FourFlush(cards);
  if (!flush_suit) return "";
  const auto straight_outs = TopPairOuts(*roles, cards);
  // The row is the straight-outs count, 0 to 2, the only sizes TopPairStraightOuts returns.
  return Answer(kTopPairFlushDrawReplies[straight_outs.size()], outs, *roles, cards, flush_suit,
                straight_outs);
}

std::string AdviseTopPairNoFlushDraw(const FlopCards& cards, OutsWriter& outs) {
  const auto roles = MatchPair(cards);
  if (!roles || !PairIsTop(*roles, cards)) return "";
  const auto straight_outs = TopPairOuts(*roles, cards);
  // Example: pair 212 with kicker 208 differ by 4, so the kicker is far; it matters only when
  // straight_outs is empty, otherwise the table row decides.
  const bool far_kicker = std::abs(roles->kicker->rank_code - roles->paired->rank_code) > 3;
  const Reply& reply = straight_outs.empty() && far_kicker ? kTopPairFarKickerReply
                                                           : kTopPairReplies[straight_outs.size()];
  return Answer(reply, outs, *roles, cards, std::nullopt, straight_outs);
}

// The lower-pair rules name the side card that must be the highest flop card.
enum class HighSide { kSideCard1, kSideCard2 };

// Holds references into the FlopCards, so it must not outlive them.
struct SideRoles {
  const FlopCard& high;
  const FlopCard& other;
};

// kSideCard1 makes flop2 the high side and flop3 the other; kSideCard2 swaps them.
SideRoles SidesOf(const FlopCards& cards, HighSide high) {
  if (high == HighSide::kSideCard1) return {cards.flop2, cards.flop3};
  return {cards.flop3, cards.flop2};
}

// The high side card strictly above the pair and the other side card.
bool SideIsHighest(const PairRoles& roles, const SideRoles& sides) {
  // Both comparisons are strict, so when the two side cards share a rank neither HighSide variant
  // matches.
  return sides.high.rank_code > roles.paired->rank_code && sides.high.rank_code > sides.other.rank_code;
}

LowerPairDraw LowerPairDrawOf(const PairRoles& roles, const SideRoles& sides) {
  return ClassifyLowerPairDraw(roles.paired->rank_code, roles.kicker->rank_code, sides.high.rank_code,
                               sides.other.rank_code);
}

std::string AdviseLowerPairFlushDraw(const FlopCards& cards, OutsWriter& outs, HighSide high) {
  const auto roles = MatchPair(cards);
  const SideRoles sides = SidesOf(cards, high);
  if (!roles || !SideIsHighest(*roles, sides)) return "";
  const auto flush_suit = FourFlush(cards);
  if (!flush_suit) return "";
  // No far-kicker check here: a far kicker's empty outs pick the first row, count 20.
  const LowerPairDraw draw = LowerPairDrawOf(*roles, sides);
  return Answer(kLowerPairFlushDrawReplies[draw.outs.size()], outs, *roles, cards, flush_suit, draw.outs);
}

std::string AdviseLowerPairNoFlushDraw(const FlopCards& cards, OutsWriter& outs, HighSide high) {
  const auto roles = MatchPair(cards);
  const SideRoles sides = SidesOf(cards, high);
  if (!roles || !SideIsHighest(*roles, sides)) return "";
  const LowerPairDraw draw = LowerPairDrawOf(*roles, sides);
  const Reply& reply = draw.far_kicker ? kLowerPairFarKickerReply : kLowerPairReplies[draw.outs.size()];
  // No flush suit is passed, so WritePairOuts leaves the flush-out field unwritten.
  return Answer(reply, outs, *roles, cards, std::nullopt, draw.outs);
}

}  // namespace

// The chain hands each member the flop cards in its own rotation, so the
// three members of a rule share its code.

std::string AdviseFlopTopPairFlushDrawRotation1(const FlopCards& cards, OutsWriter& outs) {
  // The cards arrive already rotated, so every wrapper forwards them unchanged to the shared rule.
  return AdviseTopPairFlushDraw(cards, outs);
}
std::string AdviseFlopTopPairNoFlushDrawRotation1(const FlopCards& cards, OutsWriter& outs) {
  return AdviseTopPairNoFlushDraw(cards, outs);
}
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation1(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation1(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation1(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard2);
}
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation1(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard2);
}

std::string AdviseFlopTopPairFlushDrawRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseTopPairFlushDraw(cards, outs);
}
std::string AdviseFlopTopPairNoFlushDrawRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseTopPairNoFlushDraw(cards, outs);
}
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard2);
}
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation2(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard2);
}

std::string AdviseFlopTopPairFlushDrawRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseTopPairFlushDraw(cards, outs);
}
std::string AdviseFlopTopPairNoFlushDrawRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseTopPairNoFlushDraw(cards, outs);
}
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard1);
}
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairFlushDraw(cards, outs, HighSide::kSideCard2);
}
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation3(const FlopCards& cards, OutsWriter& outs) {
  return AdviseLowerPairNoFlushDraw(cards, outs, HighSide::kSideCard2);
}

}  // namespace tavrin::flop_pairs
