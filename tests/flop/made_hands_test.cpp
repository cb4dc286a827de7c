/*
 * Tests the made-hand advisors one at a time: straight flush, four of a kind, full house, flush,
 * straight and three of a kind, each on two pocket cards and three flop cards. Rows give the whole
 * advice text and the exact outs writes, and a row with empty advice is a hand the member must
 * leave. Several rows repeat one hand in other card orders to show which answers depend on where
 * the pocket cards stand and which do not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "flop/advisors.h"
#include "test_cards.h"

namespace tavrin::flop {
namespace {

using testing::ExpectAnswers;

const std::string kStraightFlush =
    "You just flopped a Straight Flush.  Raise or Check-Raise. Try to get as many people as possible in the "
    "pot according to how they have been betting/calling.";
const std::string kRoyalFlush =
    "You just flopped a Royal Straight Flush.  Raise or Check-Raise. Try to get as many people as possible "
    "in the pot according to how they have been betting/calling.";
const std::string kBabyFlush =
    "You just flopped a Baby Straight Flush.  Raise or Check-Raise. Try to get as many people as possible "
    "in the pot according to how they have been betting/calling.";

TEST(AdviseFlopStraightFlush, AnswersStraightFlushesAndRecordsAPocketTop) {
  // Only a straight flush topped by a pocket card records the higher out: 9 8 above 7 6 5 does,
  // while 5 6 under 7 8 9 writes a count of 0.
  const testing::Writes higher = {
      {"txtOuts", "1"}, {"txtHelpOut10", "209"}, {"txtHelpGot10", "a Higher Straight Flush"}};
  // The royal text needs both A and K in the pocket; K Q with the ace on the flop gets the plain
  // text. A to 5 gets the baby text in either pocket order, and K A 2 3 4 does not wrap.
  ExpectAnswers(AdviseFlopStraightFlush, {
      {"9S 8S 7S 6S 5S", kStraightFlush, higher},
      {"8S 9S 7S 6S 5S", kStraightFlush, higher},
      {"AS KS QS JS 10S", kRoyalFlush, {{"txtOuts", "0"}}},
      {"KS QS AS JS 10S", kStraightFlush, {{"txtOuts", "0"}}},
      {"5S 6S 7S 8S 9S", kStraightFlush, {{"txtOuts", "0"}}},
      {"AS 2S 3S 4S 5S", kBabyFlush, {{"txtOuts", "0"}}},
      {"2S 3S AS 4S 5S", kBabyFlush, {{"txtOuts", "0"}}},
      {"KS AS 2S 3S 4S", "", {}},
      {"9S 8S 7S 6S 5H", "", {}},
      {"AS 2S 3S 4S 5H", "", {}},
      {"AS KS 9S 7S 4S", "", {}},
  });
}

const std::string kFourOfAKind =
    "You just flopped 4 of a Kind.  Try to Sandbag and get as many chips in the pot as possible!  If no one "
    "is betting, then try to entise some callers by betting reasonably.";

TEST(AdviseFlopFourOfAKind, NeedsAPocketCardAmongTheFour) {
  // The answered rows put a pocket card among the four at different slots; three kings, a full
  // house and three fives on the flop are not answered.
  ExpectAnswers(AdviseFlopFourOfAKind, {
      {"KS KH KD KC 2S", kFourOfAKind, {{"txtOuts", "0"}}},
      {"KS KH 2D KC KD", kFourOfAKind, {{"txtOuts", "0"}}},
      {"KS QH KD KC KH", kFourOfAKind, {{"txtOuts", "0"}}},
      {"QH KS KD KC KH", kFourOfAKind, {{"txtOuts", "0"}}},
      {"10S 9H 10D 10C 10H", kFourOfAKind, {{"txtOuts", "0"}}},
      {"KS KH KD 2C 5S", "", {}},
      {"KS QH KD KC QS", "", {}},
      {"9S 8H 5S 5H 5D", "", {}},
  });
}

const std::string kFullHouseRaise =
    "You just flopped a Full House.  Raise or Check-Raise. The only hand that can beat you now is a very "
    "unlikely 4 of a Kind.";
const std::string kFullHouseHighCard =
    "You just flopped the High Card Full House.  Raise or Check-Raise. The only hand that can beat you now "
    "is a very unlikely 4 of a Kind.";
const std::string kFullHouseCall =
    "You just flopped a Full House.  Raise and if a player Re-Raises you then just call since you don't have "
    "the High Card Full House.";

TEST(AdviseFlopFullHouse, ChoosesByWhereThePocketCardsStand) {
  const auto quads_out = [](const char* rank) {
    return testing::Writes{{"txtOuts", "1"}, {"txtHelpOut1", rank}, {"txtHelpGot1", "4 of a Kind"}};
  };
  // When a pocket pair makes trips with a flop pair, the answer is High Card only above that pair
  // (K K over 5 5) and Call below it. With trips on the board, a pocket pair above them records 2
  // outs on its own rank, and one below records the single card left of the trips rank. A A with K
  // K K and K K with A A A both Raise.
  ExpectAnswers(AdviseFlopFullHouse, {
      // A pocket pair with the three on the board loses to any higher pair.
      {"KS KH 5S 5H 5D", kFullHouseCall,
       {{"txtOuts", "2"}, {"txtHelpOut1", "K"}, {"txtHelpGot1", "a Full House"}}},
      {"5S 5H KS KH KD", kFullHouseCall, quads_out("K")},
      {"KS KH QS QH QD", kFullHouseCall,
       {{"txtOuts", "2"}, {"txtHelpOut1", "K"}, {"txtHelpGot1", "a Full House"}}},
      {"AS AH KS KH KD", kFullHouseRaise,
       {{"txtOuts", "2"}, {"txtHelpOut1", "A"}, {"txtHelpGot1", "a Full House"}}},
      {"KS KH AS AH AD", kFullHouseRaise, quads_out("A")},
      {"2S 2H AS AH AD", kFullHouseCall, quads_out("A")},
      {"KS KH 5S KD 5D", kFullHouseHighCard, quads_out("K")},
      {"5S 5H KS KH 5D", kFullHouseCall, quads_out("5")},
      {"KS 5H KD KC 5D", kFullHouseHighCard, quads_out("K")},
      {"5S KH 5D 5C KD", kFullHouseCall, quads_out("5")},
      {"9S AH AD 9D AC", kFullHouseHighCard, quads_out("A")},
      {"KS KH KD KC 5D", "", {}},
      {"KS 5H KD 5D 9C", "", {}},
      {"KS KH KD 5C 9D", "", {}},
  });
}

TEST(AdviseFlopFullHouse, IgnoresTheOrderOfTheCards) {
  // Trip queens over the pocket four stay High Card for every order of the pocket and flop cards,
  // and entry 1 names Q in each.
  for (const char* pocket : {"QS 4H", "4H QS"}) {
    std::array<std::string, 3> flop = {"4D", "QD", "QC"};
    do {
      OutsRecord outs;
      const auto hand = testing::Hand(std::string(pocket) + " " + flop[0] + " " + flop[1] + " " + flop[2]);
      EXPECT_EQ(AdviseFlopFullHouse(hand, outs), kFullHouseHighCard);
      EXPECT_EQ(outs.Field("txtHelpOut1"), "Q");
    } while (std::next_permutation(flop.begin(), flop.end()));
  }
}

TEST(AdviseFlopFlush, AnswersFiveCardsOfOneSuitOnly) {
  const std::string flush = "You just flopped a Flush.  Raise.";
  // Four of a suit is left to the flush-draw member, even when both pocket cards are in it.
  ExpectAnswers(AdviseFlopFlush, {
      {"AS KS 9S 7S 4S", flush, {{"txtOuts", "0"}}},
      {"2C 3C 4C 5C 7C", flush, {{"txtOuts", "0"}}},
      {"AS KS 9S 7S 4H", "", {}},
      {"AS KS 9H 7S 4S", "", {}},
      {"AH KS 9S 7S 4S", "", {}},
  });
}

const std::string kStraight =
    "You just flopped a Straight.  Raise in early position or Call if in late position.";
const std::string kRoyalStraight = "You just flopped a Royal Straight.  Raise. ";
const std::string kStraightDraw384 =
    "You just flopped a Straight with Flush draw.  Raise. You have about a 38.4% chance of hitting a Higher "
    "Straight or a Flush on the Turn and/or River.";
const std::string kStraightDraw35 =
    "You just flopped a Straight with Flush draw.  Raise. You have about a 35% chance of hitting a Flush on "
    "the Turn and/or River.";
const std::string kBabyStraight =
    "You just flopped a Baby Straight.  Raise in early position or Call if in late position.";
const std::string kBabyStraightDraw =
    "You just flopped a Baby Straight with Flush draw.  Raise. You have about a 35% chance of hitting a "
    "Flush on the Turn and/or River.";

TEST(AdviseFlopStraight, AnswersEveryStraightWithItsDrawAndHigherOut) {
  const testing::Writes higher_209 = {
      {"txtOuts", "1"}, {"txtHelpOut10", "209"}, {"txtHelpGot10", "a Higher Straight"}};
  const testing::Writes heart_draw = {{"txtOuts", "9"}, {"txtOutCard", "Heart"}};
  // A straight records the higher out whether the pocket cards sit at the top or the bottom of 5
  // to 9, and a straight flush is answered here as a plain straight. With four of a suit the count
  // is 9, or 10 with the higher out, which selects the 38.4% text over the 35% one. Three hearts,
  // as in A 2 3 4 5, are no draw, and K A 2 3 4 does not wrap.
  ExpectAnswers(AdviseFlopStraight, {
      {"9S 8H 7S 6H 5D", kStraight, higher_209},
      {"5S 6H 7S 8H 9D", kStraight, higher_209},
      {"7S 9H 5S 6H 8D", kStraight, higher_209},
      {"10S AH KS JH QD", kRoyalStraight, {{"txtOuts", "0"}}},
      {"AS 10H KS JH QD", kRoyalStraight, {{"txtOuts", "0"}}},
      {"10S KH QS AH JD", kRoyalStraight, {{"txtOuts", "0"}}},
      {"9H 8S 7H 6H 5H", kStraightDraw384,
       {{"txtOuts", "10"}, {"txtHelpOut10", "209"}, {"txtHelpGot10", "a Higher Straight"},
        {"txtOutCard", "Heart"}}},
      {"5S 6H 7H 8H 9H", kStraightDraw35, heart_draw},
      {"AS KH QH JH 10H", kStraightDraw35, heart_draw},
      {"AH KS QH JH 10H", kStraightDraw35, heart_draw},
      {"AS 2H 3H 4H 5H", kBabyStraightDraw, heart_draw},
      {"AH 2H 3S 4S 5H", kBabyStraight, {{"txtOuts", "0"}}},
      {"9S 8S 7S 6S 5S", kStraight, higher_209},
      {"4S 2H 4D 4C 6H", "", {}},
      {"AS 2H 2D 5C 5H", "", {}},
      {"6S 8H 6D 10C 10H", "", {}},
      {"KS AH 2D 3C 4H", "", {}},
      {"2S 3H AD 4C KH", "", {}},
  });
}

const std::string kThreeHighCard =
    "You just flopped the High Card 3 of a Kind.  You have a 27.8% chance of filling up the Set.  Raise and "
    "Re-Raise!";
const std::string kThreeCall =
    "You just flopped 3 of a Kind.  You have a 27.8% chance of filling up the Set.  Raise and if a player "
    "Re-Raises you then just call since you don't have the High Card 3 of a Kind.";

testing::Writes ThreeOuts(const char* three, const char* second, const char* third) {
  // Seven outs fit the last card of the trips rank plus three of each other rank. Entries 2 and 3
  // take the unmatched flop cards in flop order and then a pocket kicker: 9 3 with 9 9 6 gives 6
  // and then 3.
  return {{"txtOuts", "7"},           {"txtHelpOut1", three},  {"txtHelpGot1", "4 of a Kind"},
          {"txtHelpOut2", second},    {"txtHelpGot2", "a Full House"},
          {"txtHelpOut3", third},     {"txtHelpGot3", "a Full House"}};
}

TEST(AdviseFlopThreeOfAKind, AnswersSetsAndTripsWithTheirFullHouseOuts) {
  // High Card means no flop card outranks the trips, so 6 9 with 3 6 6 qualifies but 3 6 with 6 6
  // 9 does not. Quads, board trips without a pocket card, full houses and two pair are left
  // unanswered.
  ExpectAnswers(AdviseFlopThreeOfAKind, {
      {"9S 9H 9D 6C 3S", kThreeHighCard, ThreeOuts("9", "6", "3")},
      {"6S 6H 9D 6C 3S", kThreeCall, ThreeOuts("6", "9", "3")},
      {"10S 10H 4D 10C KS", kThreeCall, ThreeOuts("10", "4", "K")},
      {"9S 9H 3D 9C 6S", kThreeHighCard, ThreeOuts("9", "3", "6")},
      {"9S 9H 6D 9C 3S", kThreeHighCard, ThreeOuts("9", "6", "3")},
      {"9S 3H 9D 9C 6S", kThreeHighCard, ThreeOuts("9", "6", "3")},
      {"6S 9H 3D 6C 6H", kThreeHighCard, ThreeOuts("6", "3", "9")},
      {"3S 6H 6D 6C 9S", kThreeCall, ThreeOuts("6", "9", "3")},
      {"3S 6H 6D 9C 6S", kThreeCall, ThreeOuts("6", "9", "3")},
      {"3S 9H 9D 9C 9S", "", {}},
      {"3S 6H 9D 9C 9S", "", {}},
      {"9S 9H 9D 6C 6S", "", {}},
      {"9S 9H 9D 9C 6S", "", {}},
      {"9S 6H 9D 6C 3S", "", {}},
  });
}

}  // namespace
}  // namespace tavrin::flop
