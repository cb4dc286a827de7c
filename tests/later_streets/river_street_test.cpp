#include <string>
#include <vector>

#include "street_fixture.h"

namespace tavrin::later_streets {
namespace {

using testing::Fields;
using testing::kTailAggressive;
using testing::kTailHighHand;
using testing::kTailMaxMoney;

const std::string kTurnNoHelp =
    "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents style "
    "of "
    "play to determine whether or not to call with this hand.  If you still feel that you have the best "
    "hand, "
    "then you should Raise.  Your percentage of hitting one of your outs offcourse decreases with only one "
    "card "
    "left to come.";
const std::string kRiverNoHelp =
    "You did not hit any of your outs on 5th Street.  Use what you have learned about your opponents style "
    "of "
    "play to determine whether or not to call with this hand.  If you still feel that you have the best "
    "hand, "
    "then you should Raise.";
const std::string kRaiseMax =
    "Raise and Re-Raise or Check-Raise.  Get as much money from this " + kTailMaxMoney;
const std::string kHighStraight =
    "Raise.  If you do not have the High Straight, be mindful that " + kTailAggressive;
const std::string kHighSuit =
    "Raise.  If you do not have the High Suit card, be mindful that " + kTailAggressive;
const std::string kReRaises = "Raise.  If someone Re-Raises, be mindful of what " + kTailHighHand;
const std::string kBetOrCall = "Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;

struct RiverCase {
  const char* what;
  const char* turn;  // Pocket1 to Turn
  Fields preset;     // written after the turn, before the river
  const char* river;
  std::string advice;
};

void ExpectRiverAnswers(const std::vector<RiverCase>& cases) {
  for (const RiverCase& c : cases) {
    testing::Table table;
    table.Deal(c.turn);
    table.Set(c.preset);
    const std::string turn_memory =
        table.Text("txtHelpOut1") + table.Text("txtHelpGot10") + table.Text("txtOutCard");
    table.Deal(c.river);
    EXPECT_EQ(table.Text("txtAdvice"), c.advice) << c.what;
    EXPECT_EQ(table.Text("txtHelpOut1") + table.Text("txtHelpGot10") + table.Text("txtOutCard"), turn_memory)
        << c.what << ": the river leaves the outs as they are";
  }
}

TEST(RiverStreet, AnswersFromTheTurnsAdviceTheOutsAndTheFinders) {
  const std::vector<RiverCase> cases = {
      {"a straight flush kept",
       "5S 9H 6D 7C KS 8H",
       {{"txtAdvice", "You hit a Straight Flush on 4th Street!  " + kRaiseMax}},
       "2C",
       "You still have a Straight Flush!  " + kRaiseMax},
      {"a baby straight flush kept",
       "5S 9H 6D 7C KS 8H",
       {{"txtAdvice", "You hit a Baby Straight Flush on 4th Street!  " + kRaiseMax}},
       "2C",
       "You still have a Straight Flush!  " + kRaiseMax},
      {"a higher straight flush on the turn is not recognised",
       "5S 9H 6D 7C KS 8H",
       {{"txtAdvice", "You hit a Higher Straight Flush on 4th Street!  " + kRaiseMax}},
       "2C",
       kRiverNoHelp},
      {"a straight flush with the river",
       "5S 6S 7S 8S 2H 3D",
       {},
       "9S",
       "You hit a Straight Flush on 5th Street!  " + kRaiseMax},
      {"a baby straight flush with the river",
       "AS 2S 3S 4S 9H KD",
       {},
       "5S",
       "You hit a Baby Straight Flush on 5th Street!  " + kRaiseMax},
      {"four of a kind kept, also with a card of the flush suit",
       "5S 5H KS KH KD KC",
       {{"txtOutCard", "Spade"}},
       "2S",
       "You still have 4 of a Kind!  " + kRaiseMax},
      {"four of a kind on the entry the turn recorded",
       "9S 9H KS KD 2C KH",
       {},
       "KC",
       "You hit 4 of a Kind on 5th Street!  " + kRaiseMax},
      {"a full house kept", "9S 9H KS KD 2C KH", {}, "3C", "You still have a Full House!  " + kReRaises},
      {"a full house with the river",
       "7S 6H 7D 8C 2H 7C",
       {},
       "8S",
       "You hit a Full House on 5th Street!  " + kReRaises},
      {"a flush kept", "AS AH 2H 7H 9H 4H", {}, "3C", "You still have a Flush!  " + kHighSuit},
      {"a flush with the river",
       "AS KH 2H 7H 9C 4H",
       {},
       "QH",
       "You hit a Flush on 5th Street!  " + kHighSuit},
      {"the flush before a straight kept",
       "5S 9H 6D 7C KS 8H",
       {{"txtOutCard", "Club"}},
       "2C",
       "You hit a Flush on 5th Street!  " + kHighSuit},
      {"a straight kept", "5S 9H 6D 7C KS 8H", {}, "2C", "You still have a Straight!  " + kHighStraight},
      {"a baby straight kept",
       "5S 9H 6D 7C KS 8H",
       {{"txtAdvice", "You hit a Baby Straight on 4th Street!  " + kHighStraight}},
       "2C",
       "You still have a Straight!  " + kHighStraight},
      {"a straight out",
       "AS 6H 7D 8C 2H 9S",
       {},
       "10C",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"a higher straight out",
       "5S 9H 6D 7C KS 8H",
       {{"txtAdvice", kTurnNoHelp}},
       "10C",
       "You hit a Higher Straight on 5th Street!  " + kHighStraight},
      {"the second straight out",
       "AS 6H 7D 8C 2H 9S",
       {},
       "5C",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"the flopped straight flush's out hits only its own suit",
       "9S 8S 7S 6S 5S 2C",
       {},
       "10S",
       "You hit a Higher Straight Flush on 5th Street!  " + kHighStraight},
      {"a straight the finder sees",
       "9S 8S 7S 6S 5S 2C",
       {},
       "10H",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"a straight on the board",
       "KS 2H 5D 6C 7S 8H",
       {},
       "9D",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"trips kept", "7S 6H 7D 8C 2H 7C", {}, "3S", "You still have Trips!  " + kReRaises},
      {"three of a kind with the river",
       "AS 6H 7D 8C 2H AH",
       {},
       "AD",
       "You hit 3 of a Kind on 5th Street!  " + kReRaises},
      {"two pair kept after a turned draw",
       "7H 6H 7S 6D 5H 4C",
       {},
       "KC",
       "You still have Two Pair.  " + kBetOrCall},
      {"two pair kept after a turned flush draw",
       "7H 6H 7S 6D 5H 2H",
       {},
       "KC",
       "You still have Two Pair.  " + kBetOrCall},
      {"two pair kept after a two-pair hit",
       "AS AD KC 9H 2D 9C",
       {},
       "3S",
       "You still have Two Pair.  " + kBetOrCall},
      {"no help but two pair",
       "9S 9H KS KD 2C 3C",
       {},
       "4D",
       "No help on the River but you still have Two Pair.  " + kBetOrCall},
      {"two pair with the river",
       "AS 6H 7D 8C 2H AH",
       {},
       "6C",
       "You hit Two Pair on 5th Street!  " + kBetOrCall},
      {"a pair with the river",
       "AS KH 2C 7H 9D 4C",
       {},
       "KS",
       "You hit a Pair on 5th Street.  Call if you think this hand is good enough to win.  If someone "
       "Raises, be "
       "mindful of what " +
           kTailHighHand},
      {"no help", "AS KH 2C 7H 9D 4C", {}, "3D", kRiverNoHelp},
  };
  ExpectRiverAnswers(cases);
}

TEST(RiverStreet, HidesTheCardListUntilBackTakesTheRiverBack) {
  testing::Table table;
  table.Deal("AS KH 2C 7H 9D 4C 3D");
  EXPECT_FALSE(table.app().IsShown("frmCards"));
  EXPECT_EQ(table.Text("txtRiverRank"), "202");

  ASSERT_TRUE(table.app().Click("frmHand", "cmdBack"));
  EXPECT_TRUE(table.app().IsShown("frmCards"));
  for (const char* field : {"txtAdvice", "txtRiver", "txtRiverRank", "txtTurn", "txtFlop3", "txtHelpOut1"}) {
    EXPECT_EQ(table.Text(field), "") << field;
  }
  EXPECT_TRUE(table.app().Enabled("frmCards", "txt3Diamond"));

  table.Deal("9D 4C 3D");
  EXPECT_EQ(table.Text("txtAdvice"), kRiverNoHelp);
  ASSERT_TRUE(table.app().Click("frmHand", "cmdClear"));
  EXPECT_TRUE(table.app().IsShown("frmCards"));
  EXPECT_EQ(table.Text("txtAdvice"), "");
}

}  // namespace
}  // namespace tavrin::later_streets
