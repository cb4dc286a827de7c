/*
 * Gives the last flop answer by how the pocket cards meet the flop: a pocket pair above every flop
 * card, a lower pocket pair, one pocket card matching a flop card, or no match. Each branch writes
 * an outs count and its entries before returning its text.
 */
#include <string>

#include "board/cards.h"
#include "flop/advisors.h"
#include "flop/handover_texts.h"
#include "flop/write_outs.h"

namespace tavrin::flop {
namespace {

using board::kAceCode;

bool PairsTheFlop(const FlopCard& pocket, const FlopCards& cards) {
  return Pairs(pocket, cards.flop1) || Pairs(pocket, cards.flop2) || Pairs(pocket, cards.flop3);
}

// Entries 3 and 4 always hold the second and third flop cards, whichever flop
// card the pocket card pairs.
std::string PairAnswer(const FlopCard& paired, const FlopCard& other, const FlopCards& cards,
                       OutsWriter& outs) {
  WriteCount(outs, "11");
  WriteEntry(outs, 1, paired.rank_text, kLabelThreeOfAKind);
  WriteEntry(outs, 2, other.rank_text, kLabelTwoPair);
  WriteEntry(outs, 3, cards.flop2.rank_text, kLabelTwoPair);
  WriteEntry(outs, 4, cards.flop3.rank_text, kLabelTwoPair);
  return "You just flopped a Pair.  Do not call any bets since it is not Top Pair.  "
         "You have about a 41.7% chance of catching one of your outs on the turn "
         "and/or the river.";
}

}  // namespace

std::string AdviseFlopFallback(const FlopCards& cards, OutsWriter& outs) {
  const FlopCard& p1 = cards.pocket1;
  const FlopCard& p2 = cards.pocket2;
  // With pocket Q-Q on J, 8, 3 this test holds; 9-9 on 9, 5, 2 fails it, because the comparison is
  // strict, and goes on to the lower-pair answer.
  if (Pairs(p1, p2)) {
    const bool overpair = p1.rank_code > cards.flop1.rank_code && p1.rank_code > cards.flop2.rank_code &&
                          p1.rank_code > cards.flop3.rank_code;
    if (overpair) {
      WriteCount(outs, "2");
      WriteEntry(outs, 1, p1.rank_text, kLabelThreeOfAKind);
      WriteEntry(outs, 2, cards.flop1.rank_text, kLabelTwoPair);
      WriteEntry(outs, 3, cards.flop2.rank_text, kLabelTwoPair);
      WriteEntry(outs, 4, cards.flop3.rank_text, kLabelTwoPair);
      return "You still have Top Pair.  Raise.  You have about a 8.4% chance of catching "
             "Three of a Kind on the Turn and/or River.";
    }
    // Pocket aces that fail the strict test stop here with the empty text and nothing written.
    if (p1.rank_code >= kAceCode) return "";
    WriteCount(outs, "2");
    WriteEntry(outs, 1, p1.rank_text, kLabelThreeOfAKind);
    return "You have a Pair but someone else could have the Top Pair.  Do not call more than one bet "
           "because you only have about a 8.4% chance of catching Three of a Kind on the Turn and/or River.";
  }
  // Pocket1 is tried first, so when both pocket cards match flop cards the answer names pocket1 as
  // the paired card and pocket2 as the two-pair out.
  if (PairsTheFlop(p1, cards)) return PairAnswer(p1, p2, cards, outs);
  if (PairsTheFlop(p2, cards)) return PairAnswer(p2, p1, cards, outs);
  // Neither pocket card matches the flop, so both pocket ranks become pair outs under a count of
  // six.
  WriteCount(outs, "6");
  WriteEntry(outs, 1, p1.rank_text, kLabelPair);
  WriteEntry(outs, 2, p2.rank_text, kLabelPair);
  return "You did not catch any help on the Flop.  Do not call any bets.  You have about a 24.1% chance of "
         "Pairing one of you pocket cards on the Turn and/or River.  Your odds for catching anything else "
         "are not good.";
}

}  // namespace tavrin::flop
