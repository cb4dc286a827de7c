/*
 * Checks the lower-pair members one hand at a time through ExpectAnswers, comparing both the
 * advice each returns and the exact sequence of outs it writes. A hand reads "Pocket1 Pocket2
 * Flop1 Flop2 Flop3", and the number after the member is the rotation the hand is passed in. The
 * expected outs give the count, the four rank outs (the pair, the kicker, then the side cards by
 * slot), the flush suit if there is one, and the straight outs as rank codes. An empty advice
 * means the member must decline and write nothing, which keeps each member's hands apart from its
 * siblings' hands.
 */
#include <gtest/gtest.h>

#include "flop_pairs/pair_advisors.h"
#include "pair_support.h"

namespace tavrin::flop_pairs {
namespace {

using testing::ExpectAnswers;

// The number in each name is the outs count written with that text. In these cases a hand without
// a flush draw counts 11 plus 4 for each straight out, and a hand with a flush draw counts 20 plus
// 3 for each.
const std::string kGreatDraws26 =
    "You just flopped a Pair with great draws.  Call since you don't have Top Pair.  "
    "You have about a 82.5% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGreatDraws23 =
    "You just flopped a Pair with great draws.  Call since you don't have Top Pair.  "
    "You have about a 75% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGreatDraws20 =
    "You just flopped a Pair with great draws.  Call since you don't have Top Pair.  "
    "You have about a 67.5% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGoodDraws19 =
    "You just flopped a Pair with good draws.  Call since you don't have the Top Pair.  "
    "You have about a 65% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGoodDraws15 =
    "You just flopped a Pair with good draws.  Call since you don't have the Top Pair.  "
    "You have about a 54.1% chance of catching one of many great hands on the turn and/or the river.";
// Both texts carry a count of 11. The cases use the no-bet text where the kicker sits more than
// three ranks from the pair, as with a 9 against a pair of 5s.
const std::string kOneBet11 =
    "You just flopped a Pair.  Do not call more than one bet since you don't have the Top Pair.  "
    "You have about a 41.7% chance of catching one of your outs on the turn and/or the river.";
const std::string kNoBet11 =
    "You just flopped a Pair.  Do not call any bets since it is not Top Pair.  "
    "You have about a 41.7% chance of catching one of your outs on the turn and/or the river.";

// Flop1 pairs a pocket card, and this member answers only when four cards share a suit and the
// first side card is the higher one; with the side cards in the other order the hand is left to
// the Side2High member.
TEST(LowerPairFlushDrawTest, FirstSideCardHigh) {
  const auto r1 = AdviseFlopLowerPairFlushDrawSide1HighRotation1;
  // With a flush draw, a kicker far from the pair still gets the great-draws text, as with 2
  // against 6. Swapping the pocket cards leaves the rank outs unchanged, with the pair listed
  // first. The declined hands lack a fourth heart, hold the sides in the other order or both below
  // the pair, or pair the board twice.
  ExpectAnswers({
      {r1, 1, "7H 6H 7C 8H 5H", kGreatDraws26, {"26", {"7", "6", "8", "5"}, "Heart", {"203", "208"}}},
      {r1, 1, "6H 7H 7C 8H 5H", kGreatDraws26, {"26", {"7", "6", "8", "5"}, "Heart", {"203", "208"}}},
      {r1, 1, "4S 3H 4H 5H 2H", kGreatDraws23, {"23", {"4", "3", "5", "2"}, "Heart", {"205"}}},
      {r1, 1, "KC QD KD AD JD", kGreatDraws23, {"23", {"K", "Q", "A", "J"}, "Diamond", {"209"}}},
      {r1, 1, "QH JH QC AH 10H", kGreatDraws23, {"23", {"Q", "J", "A", "10"}, "Heart", {"212"}}},
      {r1, 1, "5H 8H 5C 7H 6H", kGreatDraws20, {"20", {"5", "8", "7", "6"}, "Heart", {}}},
      {r1, 1, "6H 5H 6C 9H 7H", kGreatDraws20, {"20", {"6", "5", "9", "7"}, "Heart", {}}},
      {r1, 1, "3H 2H 3C AH 4H", kGreatDraws20, {"20", {"3", "2", "A", "4"}, "Heart", {}}},
      {r1, 1, "6H 2H 6C JH 9H", kGreatDraws20, {"20", {"6", "2", "J", "9"}, "Heart", {}}},
      {r1, 1, "7H 6H 7C 8H 5S", "", {}},
      {r1, 1, "7H 6H 7C 5H 8H", "", {}},
      {r1, 1, "7H 6H 7C 5H 4H", "", {}},
      {r1, 1, "7H 6H 7C 9H 9S", "", {}},
      {r1, 1, "7H 9H 7C JH 9S", "", {}},
      {r1, 1, "7H 7S 7C 8H 5H", "", {}},
  });
}

TEST(LowerPairFlushDrawTest, SecondSideCardHigh) {
  const auto r1 = AdviseFlopLowerPairFlushDrawSide2HighRotation1;
  const auto r2 = AdviseFlopLowerPairFlushDrawSide2HighRotation2;
  // In the 5H 4H hand the gap at the 6 (code 205) lies between the kicker and pair and the side
  // cards 7 and 8, giving one straight out and a count of 23.
  ExpectAnswers({
      {r1, 1, "7H 6H 7C 5H 8H", kGreatDraws26, {"26", {"7", "6", "5", "8"}, "Heart", {"203", "208"}}},
      {r1, 1, "6H 7H 7C 5H 8H", kGreatDraws26, {"26", {"7", "6", "5", "8"}, "Heart", {"203", "208"}}},
      {r1, 1, "4S 3H 4H 2H 5H", kGreatDraws23, {"23", {"4", "3", "2", "5"}, "Heart", {"205"}}},
      {r1, 1, "KC QD KD JD AD", kGreatDraws23, {"23", {"K", "Q", "J", "A"}, "Diamond", {"209"}}},
      {r1, 1, "QH JH QC 10H AH", kGreatDraws23, {"23", {"Q", "J", "10", "A"}, "Heart", {"212"}}},
      {r1, 1, "5H 4H 5C 7H 8H", kGreatDraws23, {"23", {"5", "4", "7", "8"}, "Heart", {"205"}}},
      {r1, 1, "5H 8H 5C 6H 7H", kGreatDraws20, {"20", {"5", "8", "6", "7"}, "Heart", {}}},
      {r1, 1, "6H 5H 6C 7H 9H", kGreatDraws20, {"20", {"6", "5", "7", "9"}, "Heart", {}}},
      {r1, 1, "3H 2H 3C 4H AH", kGreatDraws20, {"20", {"3", "2", "4", "A"}, "Heart", {}}},
      {r1, 1, "6H 2H 6C 9H JH", kGreatDraws20, {"20", {"6", "2", "9", "J"}, "Heart", {}}},
      {r1, 1, "7H 6H 7C 5S 8H", "", {}},
      {r1, 1, "7H 6H 7C 8H 5H", "", {}},
      {r1, 1, "7H 6H 7C 4H 5H", "", {}},
      {r1, 1, "7H 6H 7C 9H 9S", "", {}},
      {r1, 1, "7H 9H 7C 9S JH", "", {}},
      {r1, 1, "7H 7S 7C 5H 8H", "", {}},
      // The pair on Flop2: rotation 2 answers, rotation 1 does not.
      {r2, 2, "7H 6H 5H 7C 8H", kGreatDraws26, {"26", {"7", "6", "5", "8"}, "Heart", {"203", "208"}}},
      {r1, 1, "7H 6H 5H 7C 8H", "", {}},
  });
}

// Hands are passed in rotation 1, so each is written as the member receives it. 4C 9D 4D 3D 7D
// shows a far kicker with a flush draw still earning 20 outs.
TEST(LowerPairFlushDrawTest, SecondSideCardHighThirdRotation) {
  const auto r3 = AdviseFlopLowerPairFlushDrawSide2HighRotation3;
  ExpectAnswers({
      {r3, 1, "6H 5H 6S 7H 9H", kGreatDraws20, {"20", {"6", "5", "7", "9"}, "Heart", {}}},
      {r3, 1, "9S 8S 9H 7S 10S", kGreatDraws26, {"26", {"9", "8", "7", "10"}, "Spade", {"205", "210"}}},
      {r3, 1, "8S 9S 9H 7S 10S", kGreatDraws26, {"26", {"9", "8", "7", "10"}, "Spade", {"205", "210"}}},
      {r3, 1, "3S 2S 3H 4S 5S", kGreatDraws23, {"23", {"3", "2", "4", "5"}, "Spade", {"205"}}},
      {r3, 1, "KS QS KH JS AS", kGreatDraws23, {"23", {"K", "Q", "J", "A"}, "Spade", {"209"}}},
      {r3, 1, "8S 6S 8H 7S 10S", kGreatDraws23, {"23", {"8", "6", "7", "10"}, "Spade", {"208"}}},
      {r3, 1, "5S 8S 5H 6S 7S", kGreatDraws20, {"20", {"5", "8", "6", "7"}, "Spade", {}}},
      {r3, 1, "4C 9D 4D 3D 7D", kGreatDraws20, {"20", {"4", "9", "3", "7"}, "Diamond", {}}},
      {r3, 1, "3S AS 3H 2S 4S", kGreatDraws20, {"20", {"3", "A", "2", "4"}, "Spade", {}}},
      {r3, 1, "9S 8S 9H 7S 10H", "", {}},
      {r3, 1, "9S 8S 9H 10S 7S", "", {}},
      {r3, 1, "9S 9H 9D 7D 10D", "", {}},
      {r3, 1, "9S 7H 9H 7S 10H", "", {}},
  });
}

// Same no-flush rule with the high side card on Flop3. Four hearts earn no flush out here. Both
// side cards below the pair, paired side cards, or two pair all decline.
TEST(LowerPairNoFlushDrawTest, SecondSideCardHigh) {
  const auto r1 = AdviseFlopLowerPairNoFlushDrawSide2HighRotation1;
  // 2 3 2 4 A gets no straight out, since the Ace does not play below the deuce. 6 5 5 3 7 pairs
  // Pocket2 yet still lists the pair first.
  ExpectAnswers({
      {r1, 1, "4 5 4 3 6", kGoodDraws19, {"19", {"4", "5", "3", "6"}, "", {"201", "206"}}},
      {r1, 1, "J 10 J Q K", kGoodDraws19, {"19", {"J", "10", "Q", "K"}, "", {"208", "213"}}},
      {r1, 1, "2 3 2 4 5", kGoodDraws15, {"15", {"2", "3", "4", "5"}, "", {"205"}}},
      {r1, 1, "Q K Q J A", kGoodDraws15, {"15", {"Q", "K", "J", "A"}, "", {"209"}}},
      {r1, 1, "5 6 5 3 7", kGoodDraws15, {"15", {"5", "6", "3", "7"}, "", {"203"}}},
      {r1, 1, "6 5 5 3 7", kGoodDraws15, {"15", {"5", "6", "3", "7"}, "", {"203"}}},
      {r1, 1, "5 6 5 7 9", kOneBet11, {"11", {"5", "6", "7", "9"}, "", {}}},
      {r1, 1, "5 4 5 6 8", kOneBet11, {"11", {"5", "4", "6", "8"}, "", {}}},
      {r1, 1, "5 8 5 6 7", kOneBet11, {"11", {"5", "8", "6", "7"}, "", {}}},
      {r1, 1, "5 9 5 6 7", kNoBet11, {"11", {"5", "9", "6", "7"}, "", {}}},
      {r1, 1, "3 A 3 5 9", kNoBet11, {"11", {"3", "A", "5", "9"}, "", {}}},
      {r1, 1, "2 3 2 4 A", kOneBet11, {"11", {"2", "3", "4", "A"}, "", {}}},
      // No flush out even with four to a flush.
      {r1, 1, "4H 5H 4S 3H 6H", kGoodDraws19, {"19", {"4", "5", "3", "6"}, "", {"201", "206"}}},
      {r1, 1, "7 6 7 9 5", "", {}},
      {r1, 1, "9 6 9 8 5", "", {}},
      {r1, 1, "4 6 4 9 9", "", {}},
      {r1, 1, "7 9 7 5 9", "", {}},
  });
}

TEST(LowerPairNoFlushDrawTest, SecondSideCardHighThirdRotation) {
  const auto r3 = AdviseFlopLowerPairNoFlushDrawSide2HighRotation3;
  // Cards as the member receives them: pocket cards, pair card, side cards.
  ExpectAnswers({
      {r3, 1, "7 6 7 8 9", kGoodDraws19, {"19", {"7", "6", "8", "9"}, "", {"204", "209"}}},
      {r3, 1, "5 7 5 6 8", kGoodDraws19, {"19", {"5", "7", "6", "8"}, "", {"203", "208"}}},
      {r3, 1, "4 2 4 3 5", kGoodDraws15, {"15", {"4", "2", "3", "5"}, "", {"205"}}},
      {r3, 1, "K J K Q A", kGoodDraws15, {"15", {"K", "J", "Q", "A"}, "", {"209"}}},
      {r3, 1, "8 5 8 6 9", kGoodDraws15, {"15", {"8", "5", "6", "9"}, "", {"206"}}},
      {r3, 1, "5 7 5 6 9", kGoodDraws15, {"15", {"5", "7", "6", "9"}, "", {"207"}}},
      {r3, 1, "5 6 5 7 9", kOneBet11, {"11", {"5", "6", "7", "9"}, "", {}}},
      {r3, 1, "7 10 7 8 9", kOneBet11, {"11", {"7", "10", "8", "9"}, "", {}}},
      {r3, 1, "3 A 3 2 4", kNoBet11, {"11", {"3", "A", "2", "4"}, "", {}}},
      {r3, 1, "3 7 3 2 5", kNoBet11, {"11", {"3", "7", "2", "5"}, "", {}}},
      {r3, 1, "3 7 3 9 9", "", {}},
      {r3, 1, "9 7 9 8 5", "", {}},
      {r3, 1, "3 7 3 7 9", "", {}},
      // As dealt: Flop1 9, Flop2 5, Flop3 8, whichever pocket card pairs.
      {r3, 3, "6 8 9 5 8", kGoodDraws15, {"15", {"8", "6", "5", "9"}, "", {"206"}}},
      {r3, 3, "8 6 9 5 8", kGoodDraws15, {"15", {"8", "6", "5", "9"}, "", {"206"}}},
  });
}

TEST(LowerPairNoFlushDrawTest, FirstSideCardHigh) {
  // 7 5 7 9 8 reads as a pair of 7s with a 5 kicker, and 5 7 5 9 8 as a pair of 5s with a 7
  // kicker; both miss only the 6, code 205, through different table rows.
  const auto r2 = AdviseFlopLowerPairNoFlushDrawSide1HighRotation2;
  // Cards as the member receives them: pocket cards, pair card, side cards.
  ExpectAnswers({
      {r2, 1, "5 6 5 7 4", kGoodDraws19, {"19", {"5", "6", "7", "4"}, "", {"202", "207"}}},
      {r2, 1, "J 10 J K Q", kGoodDraws19, {"19", {"J", "10", "K", "Q"}, "", {"208", "213"}}},
      {r2, 1, "6 7 6 9 8", kGoodDraws19, {"19", {"6", "7", "9", "8"}, "", {"204", "209"}}},
      {r2, 1, "2 3 2 5 4", kGoodDraws15, {"15", {"2", "3", "5", "4"}, "", {"205"}}},
      {r2, 1, "4 3 4 5 2", kGoodDraws15, {"15", {"4", "3", "5", "2"}, "", {"205"}}},
      {r2, 1, "Q K Q A J", kGoodDraws15, {"15", {"Q", "K", "A", "J"}, "", {"209"}}},
      {r2, 1, "K Q K A J", kGoodDraws15, {"15", {"K", "Q", "A", "J"}, "", {"209"}}},
      {r2, 1, "5 6 5 7 3", kGoodDraws15, {"15", {"5", "6", "7", "3"}, "", {"203"}}},
      {r2, 1, "6 5 5 7 3", kGoodDraws15, {"15", {"5", "6", "7", "3"}, "", {"203"}}},
      {r2, 1, "7 5 7 9 8", kGoodDraws15, {"15", {"7", "5", "9", "8"}, "", {"205"}}},
      {r2, 1, "5 7 7 9 8", kGoodDraws15, {"15", {"7", "5", "9", "8"}, "", {"205"}}},
      {r2, 1, "5 7 5 9 8", kGoodDraws15, {"15", {"5", "7", "9", "8"}, "", {"205"}}},
      {r2, 1, "7 5 5 9 8", kGoodDraws15, {"15", {"5", "7", "9", "8"}, "", {"205"}}},
      {r2, 1, "5 4 5 8 6", kOneBet11, {"11", {"5", "4", "8", "6"}, "", {}}},
      {r2, 1, "5 6 5 9 7", kOneBet11, {"11", {"5", "6", "9", "7"}, "", {}}},
      {r2, 1, "5 8 5 7 6", kOneBet11, {"11", {"5", "8", "7", "6"}, "", {}}},
      {r2, 1, "5 9 5 7 6", kNoBet11, {"11", {"5", "9", "7", "6"}, "", {}}},
      {r2, 1, "3 A 3 9 5", kNoBet11, {"11", {"3", "A", "9", "5"}, "", {}}},
      {r2, 1, "2 3 2 A 4", kOneBet11, {"11", {"2", "3", "A", "4"}, "", {}}},
      {r2, 1, "7 6 7 5 9", "", {}},
      {r2, 1, "9 6 9 8 5", "", {}},
      {r2, 1, "4 6 4 9 9", "", {}},
      {r2, 1, "7 9 7 9 5", "", {}},
  });
}

// The first-rotation member applies the same rule as its siblings, so the
// order in which the flop was clicked cannot change the advice.
TEST(LowerPairNoFlushDrawTest, FirstSideCardHighFirstRotation) {
  const auto r1 = AdviseFlopLowerPairNoFlushDrawSide1HighRotation1;
  // 9 5 9 J 3 puts the kicker four ranks below the pair, so it gets the no-bet text; 3 2 3 A 4
  // keeps the one-bet text because the Ace gives no low straight out.
  ExpectAnswers({
      {r1, 1, "7 6 7 8 5", kGoodDraws19, {"19", {"7", "6", "8", "5"}, "", {"203", "208"}}},
      {r1, 1, "4 3 4 5 2", kGoodDraws15, {"15", {"4", "3", "5", "2"}, "", {"205"}}},
      {r1, 1, "K Q K A J", kGoodDraws15, {"15", {"K", "Q", "A", "J"}, "", {"209"}}},
      {r1, 1, "7 6 7 9 5", kGoodDraws15, {"15", {"7", "6", "9", "5"}, "", {"207"}}},
      {r1, 1, "5 7 7 9 8", kGoodDraws15, {"15", {"7", "5", "9", "8"}, "", {"205"}}},
      {r1, 1, "6 5 6 9 7", kOneBet11, {"11", {"6", "5", "9", "7"}, "", {}}},
      {r1, 1, "9 5 9 J 3", kNoBet11, {"11", {"9", "5", "J", "3"}, "", {}}},
      {r1, 1, "3 2 3 A 4", kOneBet11, {"11", {"3", "2", "A", "4"}, "", {}}},
      // The kicker above the pair: the draws count as in every rotation.
      {r1, 1, "6 7 6 9 8", kGoodDraws19, {"19", {"6", "7", "9", "8"}, "", {"204", "209"}}},
      {r1, 1, "5 6 5 7 3", kGoodDraws15, {"15", {"5", "6", "7", "3"}, "", {"203"}}},
      {r1, 1, "5 8 5 7 6", kOneBet11, {"11", {"5", "8", "7", "6"}, "", {}}},
      {r1, 1, "7 6 7 5 9", "", {}},
      {r1, 1, "7 9 7 9 5", "", {}},
      {r1, 1, "9 6 9 8 5", "", {}},
  });
}

}  // namespace
}  // namespace tavrin::flop_pairs
