/*
 * Holds the fixed, ordered list of flop advisors and runs it. Each member carries a rotation, and
 * InRotation reorders only the three flop references for that member. RunFlopChain stops at the
 * first member that returns non-empty advice. The list runs from made hands, through the
 * pair-with-draws members in all three rotations, to the draws and the fallback, so an earlier
 * member wins any hand two members could both answer.
 */
#include "flop/flop_chain.h"

#include <array>

#include "flop/advisors.h"
#include "flop_pairs/pair_advisors.h"

namespace tavrin::flop {
namespace {

using namespace flop_pairs;  // the eighteen pair-with-draws members
constexpr FlopRotation k1 = FlopRotation::k1;
constexpr FlopRotation k2 = FlopRotation::k2;
constexpr FlopRotation k3 = FlopRotation::k3;

// #name turns the function identifier into text, so each entry's name is the advisor's own
// function name.
#define MEMBER(name, rotation) ChainMember{#name, &name, rotation}

// Moving an entry changes which advice a hand gets and the position reported for it.
const std::array<ChainMember, 29> kChain = {
    MEMBER(AdviseFlopStraightFlush, k1),
    MEMBER(AdviseFlopFourOfAKind, k1),
    MEMBER(AdviseFlopFullHouse, k1),
    MEMBER(AdviseFlopFlush, k1),
    MEMBER(AdviseFlopStraight, k1),
    MEMBER(AdviseFlopThreeOfAKind, k1),
    MEMBER(AdviseFlopTwoPair, k1),
    MEMBER(AdviseFlopPocketPairTwoPair, k1),
    MEMBER(AdviseFlopTopPairFlushDrawRotation1, k1),
    MEMBER(AdviseFlopTopPairNoFlushDrawRotation1, k1),
    MEMBER(AdviseFlopLowerPairFlushDrawSide1HighRotation1, k1),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide1HighRotation1, k1),
    MEMBER(AdviseFlopLowerPairFlushDrawSide2HighRotation1, k1),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide2HighRotation1, k1),
    MEMBER(AdviseFlopTopPairFlushDrawRotation2, k2),
    MEMBER(AdviseFlopTopPairNoFlushDrawRotation2, k2),
    MEMBER(AdviseFlopLowerPairFlushDrawSide1HighRotation2, k2),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide1HighRotation2, k2),
    MEMBER(AdviseFlopLowerPairFlushDrawSide2HighRotation2, k2),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide2HighRotation2, k2),
    MEMBER(AdviseFlopTopPairFlushDrawRotation3, k3),
    MEMBER(AdviseFlopTopPairNoFlushDrawRotation3, k3),
    MEMBER(AdviseFlopLowerPairFlushDrawSide1HighRotation3, k3),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide1HighRotation3, k3),
    MEMBER(AdviseFlopLowerPairFlushDrawSide2HighRotation3, k3),
    MEMBER(AdviseFlopLowerPairNoFlushDrawSide2HighRotation3, k3),
    MEMBER(AdviseFlopFlushDraw, k1),
    MEMBER(AdviseFlopOpenEndedDraw, k1),
    MEMBER(AdviseFlopFallback, k1),
};

#undef MEMBER

}  // namespace

// Rotation 2 swaps Flop1 and Flop2, and rotation 3 swaps Flop1 and Flop3. For a flop K, 7, 2,
// rotation 3 gives 2, 7, K, making the 2 the pair card. Rotation 1, and any value not listed,
// returns the cards as given.
FlopCards InRotation(const FlopCards& cards, FlopRotation rotation) {
  switch (rotation) {
    case FlopRotation::k2:
      return {cards.pocket1, cards.pocket2, cards.flop2, cards.flop1, cards.flop3};
    case FlopRotation::k3:
      return {cards.pocket1, cards.pocket2, cards.flop3, cards.flop2, cards.flop1};
    case FlopRotation::k1:
      break;
  }
  return cards;
}

std::span<const ChainMember> FlopAdvisorChain() { return kChain; }

ChainAnswer RunFlopChain(const FlopCards& cards, OutsWriter& outs, std::span<const ChainMember> members) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    const ChainMember& member = members[i];
    std::string advice = member.advise(InRotation(cards, member.rotation), outs);
    // Position is 1-based: an answer from AdviseFlopStraightFlush reports 1, and one from
    // AdviseFlopFallback reports 29.
    if (!advice.empty()) return {std::move(advice), static_cast<int>(i) + 1};
  }
  return {};
}

}  // namespace tavrin::flop
