/*
 * Checks the two-pair flop advisors row by row. Each hand string is parsed into five cards, the
 * advice must equal one of the fixed answers exactly, and every field written to the outs record
 * must match in order. AdviseFlopTwoPair is driven through top and lower two pair, with and
 * without backdoor flush and straight draws. It is also given full houses, trips and a pocket pair
 * with a board pair, which it must leave with empty advice and no writes. The fixed answers are
 * also compared with the shared kTwoPairFlopTexts and kPocketPairTwoPairText constants.
 */
#include <gtest/gtest.h>

#include <string>

#include "flop/advisors.h"
#include "flop/handover_texts.h"
#include "test_cards.h"

namespace tavrin::flop {
namespace {

using testing::ExpectAnswers;
using testing::Writes;

// The answers differ in strength wording, betting action and which draws may improve the hand. Two
// spaces follow each sentence and the comparison is exact, so any change to spacing or wording
// must be matched by the advisor.
const std::string kAnswer1 =
    "You just flopped the High Card Two Pair with many good draws.  Raise and Re-Raise.  You have about a "
    "16.5% chance of catching a Full House.  Your Outs could increase with a suited card or a Straight draw "
    "on the turn.";
const std::string kAnswer2 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  You have about a 16.5% chance of "
    "catching a Full House.  Your Outs could increase with a suited card or a Straight draw on the turn.";
const std::string kAnswer3 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  You have about a 16.5% chance of "
    "catching a Kind or a Full House.  Your Outs could increase with a suited card on the turn.";
const std::string kAnswer4 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  You have about a 16.5% chance of "
    "catching a Full House.  Your Outs could increase with a suited card on the turn.";
const std::string kAnswer5 =
    "You just flopped the High Card Two Pair with good draws.  Raise.  You have about a 16.5% chance of "
    "catching a Full House.  Your Outs could increase with a suited card on the turn.";
const std::string kAnswer6 =
    "You just flopped the High Card Two Pair with good draws.  Raise and if you are Re-Raised, call.  You "
    "have about a 16.5% chance of catching a Full House.";
const std::string kAnswer7 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  You have "
    "about a 16.5% chance of catching a Full House.  Your Outs could increase with a suited card or a "
    "Straight draw on the turn.";
const std::string kAnswer8 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  You have "
    "about a 16.5% chance of catching a Full House.  Your Outs could increase with a suited card.";
const std::string kAnswer9 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  You have "
    "about a 16.5% chance of catching a Full House.";

// The common fields, then the flush suit and straight outs of the case.
Writes TwoPairOuts(const char* first, const char* second, const char* suit = nullptr,
                   const char* out10 = nullptr, const char* out11 = nullptr) {
  // Every two-pair row counts 4 outs: the two cards left of each paired rank, each making a full
  // house. Fields appear here in the order the advisor must write them.
  Writes writes = {{"txtOuts", "4"},
                   {"txtHelpOut1", first}, {"txtHelpGot1", "a Full House"},
                   {"txtHelpOut2", second}, {"txtHelpGot2", "a Full House"}};
  // The suit, when given, comes before the straight entries, and entry 10 comes before entry 11,
  // so rows name out10 whenever they name out11.
  if (suit) writes.push_back({"txtOutCard", suit});
  if (out10) writes.insert(writes.end(), {{"txtHelpOut10", out10}, {"txtHelpGot10", "a Straight draw"}});
  if (out11) writes.insert(writes.end(), {{"txtHelpOut11", out11}, {"txtHelpGot11", "a Straight draw"}});
  return writes;
}

TEST(AdviseFlopTwoPair, TellsTopTwoPairAndTheBackdoorDraws) {
  // In the first row, 8H 7H pairs 8C 7S with 6H beside them. The three hearts give the Heart
  // backdoor, and 208 and 204 (the 9 and the 5) extend 8-7-6 to a straight draw. The last four
  // rows are two full houses, trips, and a pocket pair with a board pair.
  ExpectAnswers(AdviseFlopTwoPair, {
      {"8H 7H 8C 7S 6H", kAnswer1, TwoPairOuts("8", "7", "Heart", "208", "204")},
      {"7H 6H 7S 6D 5H", kAnswer1, TwoPairOuts("7", "6", "Heart", "207", "203")},
      {"KS QS KH QC JS", kAnswer1, TwoPairOuts("K", "Q", "Spade", "213", "209")},
      {"AS KS AH KC QS", kAnswer5, TwoPairOuts("A", "K", "Spade")},
      {"4C 3C 4H 3S 2C", kAnswer5, TwoPairOuts("4", "3", "Club")},
      {"JD QD JC QS 9D", kAnswer2, TwoPairOuts("J", "Q", "Diamond", "209")},
      {"AS KS AH KC 7S", kAnswer3, TwoPairOuts("A", "K", "Spade")},
      {"AS KS KH 7S AC", kAnswer4, TwoPairOuts("A", "K", "Spade")},
      {"AS KS 7S AH KC", kAnswer4, TwoPairOuts("A", "K", "Spade")},
      {"KS AS KH AC 7S", kAnswer4, TwoPairOuts("K", "A", "Spade")},
      {"7D 6D 7C 6S 8D", kAnswer7, TwoPairOuts("7", "6", "Diamond", "208", "204")},
      {"2D 3D 2C 3S 5D", kAnswer7, TwoPairOuts("2", "3", "Diamond", "203")},
      {"3H 2H 3C 2S 4H", kAnswer8, TwoPairOuts("3", "2", "Heart")},
      {"KH QH KC QS AH", kAnswer8, TwoPairOuts("K", "Q", "Heart")},
      {"AS KH AH KC 7C", kAnswer6, TwoPairOuts("A", "K")},
      {"AS KH AH KS 7S", kAnswer6, TwoPairOuts("A", "K")},
      {"7S 6H 7C 6D KD", kAnswer9, TwoPairOuts("7", "6")},
      {"9C 5C 9H 7C 5S", kAnswer9, TwoPairOuts("9", "5")},
      {"8H 7H 8C 7S 7D", "", {}},
      {"8H 7H 8C 8S 7D", "", {}},
      {"8H 7H 8C 8S 2D", "", {}},
      {"8H 8D 7C 7S 2D", "", {}},
  });
}

TEST(AdviseFlopTwoPair, SixOfItsAnswersAreTheTextsTheTurnLooksFor) {
  // Listed in the order kTwoPairFlopTexts holds them; kAnswer4, kAnswer6 and kAnswer9 are not
  // among them.
  const std::string flop_texts[] = {kAnswer1, kAnswer2, kAnswer3, kAnswer5, kAnswer7, kAnswer8};
  // ASSERT stops the test on a size mismatch, before the loop could index past either array.
  ASSERT_EQ(std::size(flop_texts), kTwoPairFlopTexts.size());
  for (std::size_t i = 0; i < kTwoPairFlopTexts.size(); ++i) EXPECT_EQ(kTwoPairFlopTexts[i], flop_texts[i]);
}

const std::string kPocketPairTwoPair =
    "You just flopped Two Pair.  Call or Raise if you think you have the best hand.  You have about a 16.5% "
    "chance of catching a Full House.";

TEST(AdviseFlopPocketPairTwoPair, RecordsThePocketPairAndTheBoardPair) {
  // Entry 1 is the pocket pair's rank and entry 2 the paired board rank, wherever the board pair
  // sits. The first three rows place it in each of the three possible slot pairs.
  const Writes sevens_and_nines = {{"txtOuts", "4"},
                                   {"txtHelpOut1", "7"}, {"txtHelpGot1", "a Full House"},
                                   {"txtHelpOut2", "9"}, {"txtHelpGot2", "a Full House"}};
  // The last two rows have no board pair or no pocket pair, and must write nothing.
  ExpectAnswers(AdviseFlopPocketPairTwoPair, {
      {"7S 7H 9D 9C KS", kPocketPairTwoPair, sevens_and_nines},
      {"7S 7H KD 9C 9S", kPocketPairTwoPair, sevens_and_nines},
      {"7S 7H 9D KC 9S", kPocketPairTwoPair, sevens_and_nines},
      {"7S 7H 9D 8C KS", "", {}},
      {"7S 8H 9D 9C KS", "", {}},
  });
  // The advisor's expected text and the shared constant must stay identical.
  EXPECT_EQ(kPocketPairTwoPairText, kPocketPairTwoPair);
}

}  // namespace
}  // namespace tavrin::flop
