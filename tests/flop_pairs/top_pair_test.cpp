/*
 * Checks the flop top-pair advisors row by row. Each row names an advisor, a number, five cards
 * read as Pocket1 Pocket2 Flop1 Flop2 Flop3, and the expected text. It also gives the expected
 * details: an out count, four ranks led by the pair and its kicker, a suit, and a list of codes.
 * An empty text with empty details means the advisor must give no answer. In every answered row,
 * the number is the position of the flop card that the pocket pairs.
 */
#include <gtest/gtest.h>

#include "flop_pairs/pair_advisors.h"
#include "pair_support.h"

namespace tavrin::flop_pairs {
namespace {

using testing::ExpectAnswers;

// Each suffix is the out count its text goes with in the rows below; 20 outs take a bare Raise,
// while 23 and 26 add Re-Raise.
const std::string kGreatDraws26 =
    "You just flopped Top Pair with great draws.  Raise and Re-Raise.  "
    "You have about a 82.5% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGreatDraws23 =
    "You just flopped Top Pair with great draws.  Raise and Re-Raise.  "
    "You have about a 75% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGreatDraws20 =
    "You just flopped Top Pair with great draws.  Raise.  "
    "You have about a 67.5% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGoodDraws19 =
    "You just flopped Top Pair with good draws.  Raise.  "
    "You have about a 65% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGoodDraws15 =
    "You just flopped Top Pair with good draws.  Raise.  "
    "You have about a 54.1% chance of catching one of many great hands on the turn and/or the river.";
const std::string kGoodDraws11 =
    "You just flopped Top Pair with good draws.  Raise.  "
    "You have about a 41.7% chance of catching one of many great hands on the turn and/or the river.";
// Carries the same 41.7% as kGoodDraws11, but this text calls and speaks of your outs; in the rows
// below, the kicker decides which of the two eleven outs get.
const std::string kCall11 =
    "You just flopped Top Pair.  Call.  "
    "You have about a 41.7% chance of catching one of your outs on the turn and/or the river.";

// Four cards of one suit among pocket and flop are required, so AS KH AH QS 5S, with three spades,
// gets nothing. Two pair, and a board card above the pair as in 9S 8S KS 9H 2S, are turned down by
// both rotations.
TEST(TopPairFlushDrawTest, AnswersTopPairWithFourToAFlush) {
  const auto r1 = AdviseFlopTopPairFlushDrawRotation1;
  const auto r2 = AdviseFlopTopPairFlushDrawRotation2;
  // Each listed code adds 3 outs to a base of 20: QS JS QH 10S 9S lists two and reaches 26 with
  // the 82.5% text, and 5S 4S 5H 3S 2S lists one and reaches 23.
  ExpectAnswers({
      {r1, 1, "QS JS QH 10S 9S", kGreatDraws26, {"26", {"Q", "J", "10", "9"}, "Spade", {"207", "212"}}},
      {r1, 1, "AS KS AH JS 4S", kGreatDraws20, {"20", {"A", "K", "J", "4"}, "Spade", {}}},
      // The pair on Flop2 is answered in rotation 2 only; entries 3 and 4 follow the slots.
      {r1, 1, "AS KS JS AH 4S", "", {}},
      {r2, 2, "AS KS JS AH 4S", kGreatDraws20, {"20", {"A", "K", "J", "4"}, "Spade", {}}},
      {r1, 1, "AS JS AH KS QS", kGreatDraws23, {"23", {"A", "J", "K", "Q"}, "Spade", {"209"}}},
      {r1, 1, "KS AS KH QS JS", kGreatDraws23, {"23", {"K", "A", "Q", "J"}, "Spade", {"209"}}},
      {r1, 1, "5S 4S 5H 3S 2S", kGreatDraws23, {"23", {"5", "4", "3", "2"}, "Spade", {"205"}}},
      {r1, 1, "JH 10H JC 9H 7H", kGreatDraws23, {"23", {"J", "10", "9", "7"}, "Heart", {"207"}}},
      {r1, 1, "7S 3S 7H 6S 5S", kGreatDraws20, {"20", {"7", "3", "6", "5"}, "Spade", {}}},
      {r1, 1, "4C AC AH 3C 2C", kGreatDraws20, {"20", {"A", "4", "3", "2"}, "Club", {}}},
      // Four to a flush made with the pair card and the kicker.
      {r1, 1, "AD KS AS QS 5S", kGreatDraws20, {"20", {"A", "K", "Q", "5"}, "Spade", {}}},
      {r1, 1, "AS KS AH 7S 7D", "", {}},
      {r1, 1, "9S 8S KS 9H 2S", "", {}},
      {r2, 2, "9S 8S KS 9H 2S", "", {}},
      {r1, 1, "AS JS AH JD 4S", "", {}},
      {r1, 1, "AS KH AH QS 5S", "", {}},
  });
}

// Rotation 3 answers a pair on Flop1 as well as one on Flop3, under the same four-suited-card
// rule.
TEST(TopPairFlushDrawTest, ThirdRotationMember) {
  const auto r3 = AdviseFlopTopPairFlushDrawRotation3;
  // 9S JS 9H 8S 7S lists no code and stays at 20 with a bare Raise, while 9S 8S 9H 7S 6S lists two
  // and reaches 26.
  ExpectAnswers({
      {r3, 1, "KS QS KH 9S 4C", "", {}},
      {r3, 1, "KS QH KH 9S 4S", "", {}},
      {r3, 1, "KS QS KH 9S 4S", kGreatDraws20, {"20", {"K", "Q", "9", "4"}, "Spade", {}}},
      {r3, 1, "KH QS KS 9S 4S", kGreatDraws20, {"20", {"K", "Q", "9", "4"}, "Spade", {}}},
      {r3, 1, "QH KS KH 9H 4H", kGreatDraws20, {"20", {"K", "Q", "9", "4"}, "Heart", {}}},
      {r3, 1, "KC 2C KD 9C 4C", kGreatDraws20, {"20", {"K", "2", "9", "4"}, "Club", {}}},
      {r3, 1, "AC 7C AH KC 2C", kGreatDraws20, {"20", {"A", "7", "K", "2"}, "Club", {}}},
      {r3, 1, "9S 8S 9H 7S 6S", kGreatDraws26, {"26", {"9", "8", "7", "6"}, "Spade", {"204", "209"}}},
      {r3, 1, "10H JH 10C 9H 8H", kGreatDraws26, {"26", {"10", "J", "9", "8"}, "Heart", {"206", "211"}}},
      {r3, 1, "9S 8S 9H 7S 5S", kGreatDraws23, {"23", {"9", "8", "7", "5"}, "Spade", {"205"}}},
      {r3, 1, "5D 4D 5C 3D 2D", kGreatDraws23, {"23", {"5", "4", "3", "2"}, "Diamond", {"205"}}},
      {r3, 1, "9S JS 9H 8S 7S", kGreatDraws20, {"20", {"9", "J", "8", "7"}, "Spade", {}}},
      {r3, 1, "9S 8S 9H JS 4S", "", {}},
      {r3, 1, "KS QS KH 5S 5H", "", {}},
      // As dealt, the pair card is Flop3: entry 3 holds Flop2, entry 4 Flop1.
      {r3, 3, "KS QS 4S 9S KH", kGreatDraws20, {"20", {"K", "Q", "9", "4"}, "Spade", {}}},
  });
}

// With no codes, the kicker decides in these rows: K with Q or J, and 9 with Q or J, raise. K with
// 9, A with 10, 9 with K and 5 with A call, all at 11 outs.
TEST(TopPairNoFlushDrawTest, RaisesWithACloseKickerOrADrawAndCallsOtherwise) {
  const auto r1 = AdviseFlopTopPairNoFlushDrawRotation1;
  const auto r2 = AdviseFlopTopPairNoFlushDrawRotation2;
  const auto r3 = AdviseFlopTopPairNoFlushDrawRotation3;
  // Turned down here: trips, two pair from the pocket, and any board card above the pair, as in 2
  // 3 2 4 5. Each code adds 4 outs to 11, so 5 4 5 3 2 reaches 15 and 9 8 9 7 6 reaches 19.
  ExpectAnswers({
      {r1, 1, "9 9 9 5 2", "", {}},
      {r1, 1, "K 5 K 5 2", "", {}},
      {r1, 1, "K Q K K 5", "", {}},
      {r1, 1, "9 8 9 J 2", "", {}},
      {r1, 1, "2 3 2 4 5", "", {}},
      // A pair on the board below the top pair is still top pair.
      {r1, 1, "K Q K 5 5", kGoodDraws11, {"11", {"K", "Q", "5", "5"}, "", {}}},
      {r1, 1, "K J K 7 2", kGoodDraws11, {"11", {"K", "J", "7", "2"}, "", {}}},
      {r1, 1, "9 Q 9 5 2", kGoodDraws11, {"11", {"9", "Q", "5", "2"}, "", {}}},
      {r1, 1, "K 9 K 7 2", kCall11, {"11", {"K", "9", "7", "2"}, "", {}}},
      {r1, 1, "A 10 A K Q", kCall11, {"11", {"A", "10", "K", "Q"}, "", {}}},
      {r1, 1, "5 A 5 3 2", kCall11, {"11", {"5", "A", "3", "2"}, "", {}}},
      {r1, 1, "9 J 9 8 7", kGoodDraws11, {"11", {"9", "J", "8", "7"}, "", {}}},
      {r1, 1, "9 K 9 8 7", kCall11, {"11", {"9", "K", "8", "7"}, "", {}}},
      {r1, 1, "9 8 9 7 6", kGoodDraws19, {"19", {"9", "8", "7", "6"}, "", {"204", "209"}}},
      {r1, 1, "10 J 10 9 8", kGoodDraws19, {"19", {"10", "J", "9", "8"}, "", {"206", "211"}}},
      {r1, 1, "5 4 5 3 2", kGoodDraws15, {"15", {"5", "4", "3", "2"}, "", {"205"}}},
      {r1, 1, "A K A Q J", kGoodDraws15, {"15", {"A", "K", "Q", "J"}, "", {"209"}}},
      // Pocket2 pairing: entry 1 still holds the pair, entry 2 the kicker.
      {r1, 1, "8 9 9 7 6", kGoodDraws19, {"19", {"9", "8", "7", "6"}, "", {"204", "209"}}},
      // Suits play no part; no flush out is written even with four to a flush.
      {r1, 1, "9S 8S 9H 7S 6S", kGoodDraws19, {"19", {"9", "8", "7", "6"}, "", {"204", "209"}}},
      {r2, 2, "9 8 7 9 6", kGoodDraws19, {"19", {"9", "8", "7", "6"}, "", {"204", "209"}}},
      {r3, 3, "K 5 2 7 K", kCall11, {"11", {"K", "5", "7", "2"}, "", {}}},
  });
}

}  // namespace
}  // namespace tavrin::flop_pairs
