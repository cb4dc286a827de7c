/*
 * Tests the fallback advisor alone on overpairs, underpairs, a pocket card paired on the flop and
 * no help at all, and pins the lengths of the shared advice prefixes.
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

const std::string kOverpair =
    "You still have Top Pair.  Raise.  You have about a 8.4% chance of catching Three of a Kind on the Turn "
    "and/or River.";
const std::string kUnderpair =
    "You have a Pair but someone else could have the Top Pair.  Do not call more than one bet because you "
    "only have about a 8.4% chance of catching Three of a Kind on the Turn and/or River.";
const std::string kPair =
    "You just flopped a Pair.  Do not call any bets since it is not Top Pair.  You have about a 41.7% chance "
    "of catching one of your outs on the turn and/or the river.";
const std::string kNoHelp =
    "You did not catch any help on the Flop.  Do not call any bets.  You have about a 24.1% chance of "
    "Pairing one of you pocket cards on the Turn and/or River.  Your odds for catching anything else are "
    "not good.";

// Entry 1 is the paired pocket rank and entry 2 the other pocket rank, in either pocket order.
// Entries 3 and 4 copy the second and third flop cards as they stand, so 7 K with 9 7 9 gives 7
// and 9, and 7 K with 7 9 9 gives 9 and 9. The count stays 11 even when entries repeat.
Writes PairOuts(const char* pair, const char* other, const char* flop2, const char* flop3) {
  return {{"txtOuts", "11"},
          {"txtHelpOut1", pair}, {"txtHelpGot1", "3 of a Kind"},
          {"txtHelpOut2", other}, {"txtHelpGot2", "Two Pair"},
          {"txtHelpOut3", flop2}, {"txtHelpGot3", "Two Pair"},
          {"txtHelpOut4", flop3}, {"txtHelpGot4", "Two Pair"}};
}

TEST(AdviseFlopFallback, AnswersEveryHandButAcesBelowTheFlop) {
  // Only the overpair row writes flop ranks into entries 2 to 4, while its count stays 2; an
  // underpair writes entry 1 alone. A set of nines is answered here with the underpair text when
  // the member is called directly. No help gives 6 outs, three for each pocket rank.
  ExpectAnswers(AdviseFlopFallback, {
      {"AS AH KD 9C 2S", kOverpair,
       {{"txtOuts", "2"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "3 of a Kind"},
        {"txtHelpOut2", "K"}, {"txtHelpGot2", "Two Pair"},
        {"txtHelpOut3", "9"}, {"txtHelpGot3", "Two Pair"},
        {"txtHelpOut4", "2"}, {"txtHelpGot4", "Two Pair"}}},
      {"5S 5H KD 9C 2S", kUnderpair,
       {{"txtOuts", "2"}, {"txtHelpOut1", "5"}, {"txtHelpGot1", "3 of a Kind"}}},
      {"9S 9H KD 9C 2S", kUnderpair,
       {{"txtOuts", "2"}, {"txtHelpOut1", "9"}, {"txtHelpGot1", "3 of a Kind"}}},
      {"AS AH AD 9C 2S", "", {}},
      {"7S KH 9D 7C 9S", kPair, PairOuts("7", "K", "7", "9")},
      {"KS 7H 9D 7C 9S", kPair, PairOuts("7", "K", "7", "9")},
      {"7S KH 7D 9C 9S", kPair, PairOuts("7", "K", "9", "9")},
      {"7S KH 7D KC 2S", kPair, PairOuts("7", "K", "K", "2")},
      {"AS KH 2D 7C 9S", kNoHelp,
       {{"txtOuts", "6"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "a Pair"},
        {"txtHelpOut2", "K"}, {"txtHelpGot2", "a Pair"}}},
  });
}

TEST(AdviseFlopFallback, PairTextCarriesTheTurnsPairPrefix) {
  // kPair must begin with kPairPrefix, and the pinned lengths make any change to the three
  // prefixes fail here; 23 is the length of You just flopped a Pair.
  EXPECT_EQ(kPair.substr(0, kPairPrefix.size()), kPairPrefix);
  EXPECT_EQ(kPairPrefix.size(), 23u);
  EXPECT_EQ(kTopPairPrefix.size(), 25u);
  EXPECT_EQ(kFullHousePrefix.size(), 29u);
}

}  // namespace
}  // namespace tavrin::flop
