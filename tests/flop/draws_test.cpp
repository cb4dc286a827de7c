/*
 * Tests the two draw advisors one at a time, each on hands given as two pocket cards and then
 * three flop cards. The flush-draw member answers four cards of one suit that include a pocket
 * card, and the open-ended member answers four-card runs. Each row of ExpectAnswers pairs a hand
 * with the advice expected and the outs writes expected; an empty advice with no writes is a hand
 * the member must pass on. The advice texts are compared whole, so any change to their wording
 * must be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "flop/advisors.h"
#include "test_cards.h"

namespace tavrin::flop {
namespace {

using testing::ExpectAnswers;
using testing::Writes;

const std::string kFlushDraw =
    "You just flopped a Flush draw.  Call.  If you do not have the High Suit card, be mindful that someone "
    "else could if they are betting aggressively.  You have about a 54.1% chance of catching a Flush or "
    "Pairing one of your hold cards on the Turn and/or River.";
const std::string kPairFlushDraw =
    "You just flopped a Flush draw with your Pair.  Call.  If you do not have the High Suit card, be mindful "
    "that someone else could if they are betting aggressively.  You have about a 41.7% chance of catching a "
    "Flush or Three of a Kind on the Turn and/or River.";

TEST(AdviseFlopFlushDraw, AnswersFourCardsOfOneSuitWithAPocketCard) {
  // Fifteen outs fit the 9 unseen cards of the suit plus three of each unpaired pocket rank; a
  // pocket pair gets 11, the 9 plus its 2 remaining cards, and writes only entry 1.
  const Writes ace_king_spades = {{"txtOuts", "15"},
                                  {"txtHelpOut1", "A"}, {"txtHelpGot1", "a Pair"},
                                  {"txtHelpOut2", "K"}, {"txtHelpGot2", "a Pair"},
                                  {"txtOutCard", "Spade"}};
  // The last four rows hold no draw: only three spades, three diamonds with no pocket diamond, a
  // made flush, and three hearts beside two pocket spades.
  ExpectAnswers(AdviseFlopFlushDraw, {
      {"AS KS 9S 7S 4H", kFlushDraw, ace_king_spades},
      {"AS KS 9H 7S 4S", kFlushDraw, ace_king_spades},
      {"AS KS 9S 7H 4S", kFlushDraw, ace_king_spades},
      {"AS KS AD 9S 4S", kFlushDraw, ace_king_spades},  // the flop's ranks are not read
      {"AS KH 9H 7H 4H", kFlushDraw,
       {{"txtOuts", "15"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "a Pair"},
        {"txtHelpOut2", "K"}, {"txtHelpGot2", "a Pair"}, {"txtOutCard", "Heart"}}},
      {"AH KS 9H 7H 4H", kFlushDraw,
       {{"txtOuts", "15"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "a Pair"},
        {"txtHelpOut2", "K"}, {"txtHelpGot2", "a Pair"}, {"txtOutCard", "Heart"}}},
      {"AH AS 9S 7S 4S", kPairFlushDraw,
       {{"txtOuts", "11"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "3 of a Kind"}, {"txtOutCard", "Spade"}}},
      {"AS KS 9S 7H 4D", "", {}},
      {"AS KH 9D 7D 4D", "", {}},
      {"AS KS 9S 7S 4S", "", {}},
      {"AS KS 9H 7H 4H", "", {}},
  });
}

const std::string kStraightDraw =
    "You just flopped an Open-Ended Straight draw.  Call.  You have about a 51.2% chance of catching a "
    "Straight or Pairing one of you hold cards on the Turn and/or River.";
const std::string kStraightDrawTopPair =
    "You just flopped an Open-Ended Straight draw with your Top Pair.  Raise.  You have about a 38.4% chance "
    "of catching a Straight or Three of a Kind on the Turn and/or River.";
const std::string kStraightDrawPair =
    "You just flopped an Open-Ended Straight draw with your Pair.  Call.  You have about a 38.4% chance of "
    "catching a Straight or Three of a Kind on the Turn and/or River.";

// Fourteen outs fit the 8 cards that complete an open-ended run plus three of each pocket rank;
// entries 1 and 2 take the pocket ranks as dealt, even one outside the run, as K and 2 show in the
// third row.
Writes DrawOuts(const char* p1, const char* p2, const char* upper, const char* lower,
                const char* lower_label = "a Straight") {
  return {{"txtOuts", "14"},
          {"txtHelpOut1", p1}, {"txtHelpGot1", "a Pair"},
          {"txtHelpOut2", p2}, {"txtHelpGot2", "a Pair"},
          {"txtHelpOut10", upper}, {"txtHelpGot10", "a Straight"},
          {"txtHelpOut11", lower}, {"txtHelpGot11", lower_label}};
}

// A pocket pair drops the second pair entry and the count falls to 10, which is the 8 run cards
// plus its 2 remaining cards.
Writes PairDrawOuts(const char* pair, const char* upper, const char* lower,
                    const char* lower_label = "a Straight") {
  return {{"txtOuts", "10"},
          {"txtHelpOut1", pair}, {"txtHelpGot1", "3 of a Kind"},
          {"txtHelpOut10", upper}, {"txtHelpGot10", "a Straight"},
          {"txtHelpOut11", lower}, {"txtHelpGot11", lower_label}};
}

TEST(AdviseFlopOpenEndedDraw, RecordsBothEndsOfTheFirstQualifyingSet) {
  // Cards 5 to 9 hold two runs, and the card order decides which one is recorded: 9 8 7 6 5 gives
  // the same ends as 9 8 7 6 2, while 5 8 9 6 7 gives the ends of 5 6 7 8. A pocket pair reads as
  // Top Pair, with Raise, only above every flop card: 6 6 over 5 4 3 does, 8 8 under a 9 does not.
  ExpectAnswers(AdviseFlopOpenEndedDraw, {
      {"9S 8H 7D 6C 2S", kStraightDraw, DrawOuts("9", "8", "209", "204")},
      {"5S 4H 3D 2C KS", kStraightDraw, DrawOuts("5", "4", "205", "213", "a Baby Straight")},
      {"KS 2H QD JC 10S", kStraightDraw, DrawOuts("K", "2", "213", "208")},
      {"2S 5H 4D 6C 7S", kStraightDraw, DrawOuts("2", "5", "207", "202")},
      {"9S 8H 7D 6C 5S", kStraightDraw, DrawOuts("9", "8", "209", "204")},
      {"5S 8H 9D 6C 7S", kStraightDraw, DrawOuts("5", "8", "208", "203")},
      {"JS QH KD AC 2S", "", {}},
      {"AS 2H 3D 4C 9S", "", {}},
      {"9S 8H 6D 5C 2S", "", {}},
      {"8S 4H 7D 7C KS", "", {}},
      {"6S 6H 5D 4C 3S", kStraightDrawTopPair, PairDrawOuts("6", "206", "201")},
      {"5S 5H 4D 3C 2S", kStraightDrawTopPair, PairDrawOuts("5", "205", "213", "a Baby Straight")},
      {"8S 8H 9D 7C 6S", kStraightDrawPair, PairDrawOuts("8", "209", "204")},
      {"QS QH KD JC 10S", kStraightDrawPair, PairDrawOuts("Q", "213", "208")},
      {"2S 2H 9D 8C 7S", "", {}},
  });
}

// A rank repeated inside a four-card set makes the shape a, a+3, a+3, a+4,
// which passes the average test but draws to nothing; such sets do not count.
TEST(AdviseFlopOpenEndedDraw, IgnoresSetsWithARepeatedRank) {
  // Each row holds such a set: 2 5 5 6, 9 Q Q K, and 4 7 7 8 in both of the last two rows.
  ExpectAnswers(AdviseFlopOpenEndedDraw, {
      {"5S 2H 5D 6C 6S", "", {}},
      {"QS 9H QD KC KS", "", {}},
      {"8S 7H 7D 4C KS", "", {}},
      {"7S 7H 4D 7C 8S", "", {}},
  });
}

}  // namespace
}  // namespace tavrin::flop
