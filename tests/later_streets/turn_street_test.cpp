#include <string>
#include <vector>

#include "street_fixture.h"

namespace tavrin::later_streets {
namespace {

using testing::Fields;
using testing::kTailAggressive;
using testing::kTailHighHand;
using testing::kTailMaxMoney;

const std::string kRaiseMax =
    " on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
const std::string kFullHousePiece = " on 4th Street!  Raise.  If someone Re-Raises, be mindful of what ";
const std::string kStraightPiece =
    " on 4th Street!  Raise.  If you do not have the High Straight, be mindful that ";
const std::string kPairKept =
    "You still have a Pair on 4th Street.  Check (Raise if someone bets before you and you think your pair "
    "is "
    "better).  If someone Raises, be mindful of what " +
    kTailHighHand;
const std::string kNoHelp =
    "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents style "
    "of "
    "play to determine whether or not to call with this hand.  If you still feel that you have the best "
    "hand, "
    "then you should Raise.  Your percentage of hitting one of your outs offcourse decreases with only one "
    "card "
    "left to come.";
const std::string kFlushDraw =
    "You have a Flush Draw.  Do not call more than one bet.  Chances of catching the Flush are about 32%.  "
    "If "
    "someone is betting heavily they could have a better hand than you even if you do catch the Flush.  Use "
    "what you have learned about your opponents style of play to determine your calling strategy for this "
    "hand.";
const std::string kDrawText =
    "You just flopped an Open-Ended Straight draw.  Do not Call more than 2 bets.  You have about a 17.4% "
    "chance of catching a Straight on the River.";

struct TurnCase {
  const char* what;
  const char* flop;  // Pocket1 Pocket2 Flop1 Flop2 Flop3
  Fields preset;     // written after the flop, before the turn
  const char* turn;
  std::string advice;
  Fields memory;  // fields as the turn leaves them
};

void ExpectTurnAnswers(const std::vector<TurnCase>& cases) {
  for (const TurnCase& c : cases) {
    testing::Table table;
    table.Deal(c.flop);
    table.Set(c.preset);
    table.Deal(c.turn);
    EXPECT_EQ(table.Text("txtAdvice"), c.advice) << c.what;
    table.ExpectFields(c.memory, c.what);
  }
}

TEST(TurnStreet, HitsOnTheRecordedOuts) {
  const std::vector<TurnCase> cases = {
      {"a straight flush with the turn",
       "9H 8H 7H 6H 5S",
       {},
       "10H",
       "You hit a Higher Straight Flush" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut10", "0"}, {"txtHelpGot10", "a Higher Straight"}, {"txtOutCard", "Heart"}}},
      {"the straight out and the flush suit without a straight flush",
       "9H 8S 7H 6H 5H",
       {},
       "10H",
       "You hit a Flush on 4th Street!  Raise.  If you do not have the High Suit card, be mindful that " +
           kTailAggressive,
       {{"txtHelpOut10", "209"}, {"txtOutCard", ""}}},
      {"entry 10 answers before entry 11",
       "9H 8H 7H 6H 5S",
       {{"txtHelpOut11", "209"}, {"txtHelpGot11", "a Straight"}},
       "10H",
       "You hit a Higher Straight Flush" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut10", "0"}, {"txtHelpOut11", "209"}}},
      {"four of a kind",
       "5S 5H KS KH KD",
       {},
       "KC",
       "You hit 4 of a Kind" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut1", "0"}, {"txtHelpGot1", "4 of a Kind"}}},
      {"the lower of two four-of-a-kind entries",
       "5S 5H KS KH KD",
       {{"txtHelpOut2", "K"}, {"txtHelpGot2", "4 of a Kind"}},
       "KC",
       "You hit 4 of a Kind" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut1", "0"}, {"txtHelpOut2", "K"}}},
      {"a full house from two pair",
       "7H 6H 7S 6D 5H",
       {},
       "7D",
       "You hit a Full House" + kFullHousePiece + kTailHighHand,
       {{"txtHelpOut1", "7"},
        {"txtHelpGot1", "4 of a Kind"},
        {"txtHelpOut2", "6"},
        {"txtHelpGot2", "a Full House"}}},
      {"a full house on entry 2 records its own entry",
       "9S 9H KS KD 2C",
       {},
       "KH",
       "You hit a Full House" + kFullHousePiece + kTailHighHand,
       {{"txtHelpOut1", "9"},
        {"txtHelpGot1", "a Full House"},
        {"txtHelpOut2", "K"},
        {"txtHelpGot2", "4 of a Kind"}}},
      {"a full house kept from the flop",
       "KS KH QS QD QC",
       {},
       "3C",
       "You still have a Full House on 4th Street.  Raise.  If someone Re-Raises, be mindful of what " +
           kTailHighHand,
       {{"txtHelpOut1", "K"}, {"txtHelpGot1", "a Full House"}}},
      {"the High Card full house is not kept", "KS 5H KD KC 5D", {}, "3C", kNoHelp, {{"txtHelpOut1", "K"}}},
      // The hit out is not spent.
      {"a straight out",
       "AS 6H 7D 8C 2H",
       {{"txtHelpOut10", "209"}, {"txtHelpGot10", "a Straight"}},
       "10S",
       "You hit a Straight" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "209"}}},
      {"the flopped straight flush's out hits only its own suit",
       "9S 8S 7S 6S 5S",
       {},
       "10S",
       "You hit a Higher Straight Flush" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "209"}, {"txtHelpGot10", "a Higher Straight Flush"}}},
      {"a card of another suit is only a straight",
       "9S 8S 7S 6S 5S",
       {},
       "10H",
       "You hit a Straight" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "210"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "0"},
        {"txtHelpGot11", ""}}},
      {"three of a kind",
       "7S 6H 7D 8C 2H",
       {},
       "7C",
       "You hit 3 of a Kind" + kFullHousePiece + kTailHighHand,
       {{"txtHelpOut1", "7"},
        {"txtHelpGot1", "4 of a Kind"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpGot4", "a Full House"}}},
  };
  ExpectTurnAnswers(cases);
}

const std::string kTwoPairKept =
    "You still have Two Pair.  Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;

TEST(TurnStreet, KeptHandsPairsDrawsAndTheClosingAnswer) {
  const std::vector<TurnCase> cases = {
      {"two pair kept", "9S 9H KS KD 2C", {}, "3C", kTwoPairKept, {{"txtHelpGot1", "a Full House"}}},
      {"a pocket-pair two pair text with a blank more is not kept",
       "9S 9H KS KD 2C",
       {{"txtAdvice",
         "You just flopped Two Pair.  Call or Raise if you think you have the best hand.  You have about a "
         "16.5% chance of catching a Full House. "}},
       "3C",
       "You still have a Pocket Pair on 4th Street.  Check (Raise if someone bets before you and you "
       "think your pair is better).  If someone Raises, be mindful of what " +
           kTailHighHand,
       {}},
      // Only the outs whose rank is held twice become full-house outs.
      {"two pair hit",
       "AS AD KC 9H 2D",
       {},
       "9C",
       "You hit Two Pair on 4th Street!  Bet or Call.  If someone Raises, be mindful of what " +
           kTailHighHand,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpGot4", "Two Pair"}}},
      {"pair kept", "7S 6H 7D 8C 2H", {}, "KS", kPairKept, {}},
      // The draw 6-7-8-9 makes no straight and is not recorded.
      {"a new draw is put back behind the kept pair",
       "7S 6H 7D 8C 2H",
       {},
       "9S",
       kPairKept,
       {{"txtHelpOut10", ""}, {"txtHelpGot10", ""}, {"txtHelpOut11", ""}, {"txtHelpGot11", ""}}},
      {"top pair kept", "KS 6H KD 8C 2H", {}, "3S", kPairKept, {}},
      {"a flush draw with a pair is no pair kept",
       "AS AH 2H 7H 9C",
       {},
       "3S",
       "You still have a Pocket Pair on 4th Street.  Check (Raise if someone bets before you and you think "
       "your pair is better).  If someone Raises, be mindful of what " +
           kTailHighHand,
       {}},
      {"pair hit",
       "AS 6H 7D 8C 2H",
       {},
       "AH",
       "You hit a Pair on 4th Street.  Check (Raise if someone bets before you and you think your pair is "
       "better).  If someone Raises, be mindful of what " +
           kTailHighHand,
       {{"txtHelpGot1", "3 of a Kind"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpGot4", "Two Pair"}}},
      {"a flush draw with one pocket card",
       "AS KH 2H 7H 9C",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with both pocket cards",
       "AH KH 2C 7H 9C",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw on the board",
       "AS KC 2H 7H 9H",
       {},
       "4H",
       "You have a Flush Draw.  Since everyone on the table has this same flush draw do not call any bets.  "
       "Remember, someone could easily already have the Nut Flush.",
       {{"txtOutCard", "Heart"}}},
      {"suited pocket cards do not share the board's draw",
       "AS KS 2H 7H 9H",
       {},
       "4H",
       kNoHelp,
       {{"txtOutCard", ""}}},
      {"a flush made on the flop is no draw", "AH KH 9H 7H 4H", {}, "2H", kNoHelp, {{"txtOutCard", ""}}},
      {"a flush draw replaces the flush out",
       "AS KH 2H 7H 9C",
       {{"txtOutCard", "Club"}},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw before a straight draw",
       "AH 6H 7D 8H 2C",
       {{"txtHelpOut10", "212"}},
       "9H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}, {"txtHelpOut10", "212"}, {"txtHelpOut11", ""}}},
      {"an open-ended draw",
       "AS 6H 7D 8C 2H",
       {},
       "9S",
       kDrawText,
       {{"txtHelpOut10", "209"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "204"},
        {"txtHelpGot11", "a Straight"}}},
      {"no help", "AS KH 2C 7H 9D", {}, "4C", kNoHelp, {}},
  };
  ExpectTurnAnswers(cases);
}

// After a two pair made with both pocket cards, the flop recorded a flush
// suit and straight-draw outs. The turn settles them before anything else.
TEST(TurnStreet, SettlesTheDrawsOfAFloppedTwoPair) {
  const char* const flop = "7H 6H 7S 6D 5H";  // outs 207 and 203, flush suit Heart
  const std::vector<TurnCase> cases = {
      {"both draws",
       flop,
       {},
       "8H",
       "You turned a Straight draw and a Flush draw on 4th Street.  Raise since you have Two Pair and your "
       "outs "
       "increased for the River card.",
       {{"txtOutCard", "Heart"},
        {"txtHelpOut10", "208"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "203"},
        {"txtHelpGot11", "a Straight"}}},
      {"a straight draw",
       flop,
       {},
       "4C",
       "You turned a Straight draw on 4th Street.  Call with your Two pair since your outs increased for the "
       "River card.",
       {{"txtOutCard", ""},
        {"txtHelpOut10", "207"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "202"},
        {"txtHelpGot11", "a Straight"}}},
      {"a flush draw",
       flop,
       {},
       "2H",
       "You turned a Flush draw on 4th Street.  Call with your Two Pair since your outs increased for the "
       "River "
       "card.",
       {{"txtOutCard", "Heart"},
        {"txtHelpOut10", "0"},
        {"txtHelpGot10", "a Straight draw"},
        {"txtHelpOut11", "0"},
        {"txtHelpGot11", "a Straight draw"}}},
      {"neither",
       flop,
       {},
       "KC",
       kNoHelp,
       {{"txtOutCard", ""}, {"txtHelpOut10", "0"}, {"txtHelpOut11", "0"}}},
      {"a full house after the draws are spent",
       flop,
       {},
       "7D",
       "You hit a Full House" + kFullHousePiece + kTailHighHand,
       {{"txtOutCard", ""}, {"txtHelpOut1", "7"}, {"txtHelpGot1", "4 of a Kind"}, {"txtHelpOut10", "0"}}},
      // A single straight out: the empty entry stays empty.
      {"one straight out",
       "7H 6H 7S 6D 4H",
       {},
       "KC",
       kNoHelp,
       {{"txtOutCard", ""}, {"txtHelpOut10", "0"}, {"txtHelpOut11", ""}}},
  };
  ExpectTurnAnswers(cases);
}

TEST(TurnStreet, BackAndClearLeaveNothingOfTheTurnsRun) {
  for (const char* command : {"cmdBack", "cmdClear"}) {
    testing::Table table;
    table.Deal("7H 6H 7S 6D 5H 7D");
    ASSERT_EQ(table.Text("txtHelpGot1"), "4 of a Kind");
    ASSERT_TRUE(table.app().Click("frmHand", command));
    for (const char* field : {"txtAdvice", "txtOuts", "txtOutCard", "txtTurn", "txtTurnRank", "txtHelpOut1",
                              "txtHelpGot1", "txtHelpOut10", "txtHelpGot10"}) {
      EXPECT_EQ(table.Text(field), "") << command << " " << field;
    }
    // The hand goes on as if the turn had never come.
    table.Deal(std::string(command) == "cmdBack" ? "5H 8H" : "7H 6H 7S 6D 5H 8H");
    EXPECT_EQ(
        table.Text("txtAdvice"),
        "You turned a Straight draw and a Flush draw on 4th Street.  Raise since you have Two Pair and your "
        "outs increased for the River card.")
        << command;
  }
}

}  // namespace
}  // namespace tavrin::later_streets
