/*
 * Drives the river street through the headless app. Each case deals the six cards from Pocket1 to
 * the turn and may overwrite hand-window fields the turn left. It then deals the river card and
 * compares the advice text exactly with the expected answer. The tests cover four things: the
 * plain river answers, which step wins when two hold, every rank out under every label, and what
 * the Back and Clear buttons undo.
 */
#include <string>
#include <vector>

#include "forms/control.h"
#include "street_fixture.h"

namespace tavrin::later_streets {
namespace {

using testing::Fields;
using testing::kTailAggressive;
using testing::kTailHighHand;
using testing::kTailMaxMoney;
using testing::kTurnNoHelp;

// The river's closing answer when no step finds anything. Unlike the turn's closing, it has no
// sentence about the one card left to come.
const std::string kRiverNoHelp =
    "You did not hit any of your outs on 5th Street.  Use what you have learned about your opponents style "
    "of "
    "play to determine whether or not to call with this hand.  If you still feel that you have the best "
    "hand, "
    "then you should Raise.";
// The river answers are an opening sentence plus one of the fixture's closings. Straight flush and
// four of a kind share kRaiseMax, full house and trips share kReRaises, and two pair uses
// kBetOrCall.
const std::string kRaiseMax =
    "Raise and Re-Raise or Check-Raise.  Get as much money from this " + kTailMaxMoney;
const std::string kHighStraight =
    "Raise.  If you do not have the High Straight, be mindful that " + kTailAggressive;
const std::string kHighSuit =
    "Raise.  If you do not have the High Suit card, be mindful that " + kTailAggressive;
const std::string kReRaises = "Raise.  If someone Re-Raises, be mindful of what " + kTailHighHand;
const std::string kBetOrCall = "Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;

// One river row. what labels the row in failure messages. The river card is dealt only after the
// preset is written, so it is always the seventh click.
struct RiverCase {
  const char* what;
  const char* turn;  // Pocket1 to Turn
  Fields preset;     // written after the turn, before the river
  const char* river;
  std::string advice;
};

// Each row gets a fresh Table, so no field one row writes carries into the next. The joined memory
// is read after Set, so preset values are part of what the river must leave untouched.
void ExpectRiverAnswers(const std::vector<RiverCase>& cases) {
  for (const RiverCase& c : cases) {
    testing::Table table;
    table.Deal(c.turn);
    table.Set(c.preset);
    const std::string turn_memory =
        table.Text("txtHelpOut1") + table.Text("txtHelpGot10") + table.Text("txtOutCard");
    // Only the river card is clicked here, so the advice read next is the river's own answer.
    table.Deal(c.river);
    EXPECT_EQ(table.Text("txtAdvice"), c.advice) << c.what;
    EXPECT_EQ(table.Text("txtHelpOut1") + table.Text("txtHelpGot10") + table.Text("txtOutCard"), turn_memory)
        << c.what << ": the river leaves the outs as they are";
  }
}

TEST(RiverStreet, AnswersFromTheTurnsAdviceTheOutsAndTheFinders) {
  // Rows with an empty preset use the advice and outs the turn itself wrote. For example, 5S 9H 6D
  // 7C KS 8H already holds 5 to 9, so the 2C river keeps the straight. Writing a Higher Straight
  // Flush advice instead, which the river does not recognise, gives kRiverNoHelp although the
  // cards still hold that straight.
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
      {"the second straight out, where the first set the finder tries is a wheel",
       "AS 3H 4D 5C KH 6S",
       {},
       "2D",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"a baby straight on the second straight out",
       "2S 3H 4D 9C KH 5C",
       {},
       "AD",
       "You hit a Baby Straight on 5th Street!  " + kHighStraight},
      // The flop labels this out only when both pocket cards share the suit,
      // so Set() makes them differ.
      {"a higher straight flush out is hit by Pocket1's suit, not Pocket2's",
       "AS KH 2C 7H 9D 4C",
       {{"txtHelpOut10", "205"}, {"txtHelpGot10", "a Higher Straight Flush"}},
       "6S",
       "You hit a Higher Straight Flush on 5th Street!  " + kHighStraight},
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
      {"two pair kept after both turned draws",
       "7H 6H 7S 6D 5H 4H",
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
  // All seven cards in one call; the seventh click is the river, after which the card list is
  // hidden.
  table.Deal("AS KH 2C 7H 9D 4C 3D");
  EXPECT_FALSE(table.app().IsShown("frmCards"));
  // The river's rank code is filled in along with the advice, and Back must empty it.
  EXPECT_EQ(table.Text("txtRiverRank"), "202");

  // Back clears more than the river: the loop below checks that the turn, the third flop card and
  // the first out are emptied too.
  ASSERT_TRUE(table.app().Click("frmHand", "cmdBack"));
  EXPECT_TRUE(table.app().IsShown("frmCards"));
  for (const char* field : {"txtAdvice", "txtRiver", "txtRiverRank", "txtTurn", "txtFlop3", "txtHelpOut1"}) {
    EXPECT_EQ(table.Text(field), "") << field;
  }
  // The 3D button the river took is enabled again, so that card can be dealt once more.
  EXPECT_TRUE(table.app().Enabled("frmCards", "txt3Diamond"));

  // Back emptied the third flop card, the turn and the river. These three clicks therefore rebuild
  // the hand of the "no help" row and must give its answer again.
  table.Deal("9D 4C 3D");
  EXPECT_EQ(table.Text("txtAdvice"), kRiverNoHelp);
  // Clear also returns to the card list, and it empties the advice.
  ASSERT_TRUE(table.app().Click("frmHand", "cmdClear"));
  EXPECT_TRUE(table.app().IsShown("frmCards"));
  EXPECT_EQ(table.Text("txtAdvice"), "");
}

// Each row meets the conditions of two steps, so it fails when the two trade
// places. Where no deal leaves both conditions (a straight flush beside four
// of a kind, a live out for a second four of a kind, a full-house out beside a
// turned flush, one river card on both straight outs, one rank under two
// labels), Set() puts the turn's advice or the outs in place.
TEST(RiverStreet, TakesTheEarlierOfTwoStepsThatBothHold) {
  // Both answers are written with Set over the turn's own advice. With the second one, a straight
  // flush completed by the river must beat the four of a kind the turn claimed.
  const std::string turn_straight_flush = "You hit a Straight Flush on 4th Street!  " + kRaiseMax;
  const std::string turn_four_of_a_kind = "You hit 4 of a Kind on 4th Street!  " + kRaiseMax;
  // Read top to bottom, the rows give the river's order. A straight flush kept comes before one
  // hit, then four of a kind kept, each kept hand before its rank out, and a full house hit before
  // a flush kept. The flush kept beats the flush out, a straight kept beats the straight outs, and
  // entry 10 beats 11. The finder beats trips kept, trips hit beats two pair kept, both kept two
  // pairs beat the two pair out, and that out beats a pair out.
  const std::vector<RiverCase> cases = {
      {"straight flush kept, and the river makes one",
       "5S 6S 7S 8S 2H 3D",
       {{"txtAdvice", turn_straight_flush}},
       "9S",
       "You still have a Straight Flush!  " + kRaiseMax},
      {"a straight flush with the river, and four of a kind kept",
       "5S 6S 7S 8S 2H 3D",
       {{"txtAdvice", turn_four_of_a_kind}},
       "9S",
       "You hit a Straight Flush on 5th Street!  " + kRaiseMax},
      {"four of a kind kept, and the river on an out for four of a kind",
       "5S 5H KS KH KD KC",
       {{"txtHelpOut2", "5"}, {"txtHelpGot2", "4 of a Kind"}},
       "5D",
       "You still have 4 of a Kind!  " + kRaiseMax},
      {"a full house kept, and the river on an out for a full house",
       "9S 9H KS KD 2C KH",
       {},
       "9C",
       "You still have a Full House!  " + kReRaises},
      {"a full house with the river, and a flush kept",
       "AS AH 2H 7H 9H 4H",
       {{"txtHelpOut2", "4"}, {"txtHelpGot2", "a Full House"}},
       "4D",
       "You hit a Full House on 5th Street!  " + kReRaises},
      {"a flush kept, and the river of the flush suit",
       "AS AH 2H 7H 9H 4H",
       {{"txtOutCard", "Heart"}},
       "3H",
       "You still have a Flush!  " + kHighSuit},
      {"a straight kept, and the river on the higher straight out",
       "5S 9H 6D 7C KS 8H",
       {},
       "10C",
       "You still have a Straight!  " + kHighStraight},
      {"the first straight out before the second",
       "AS KH 2C 7H 9D 4C",
       {{"txtHelpOut10", "205"},
        {"txtHelpGot10", "a Higher Straight"},
        {"txtHelpOut11", "205"},
        {"txtHelpGot11", "a Straight"}},
       "6D",
       "You hit a Higher Straight on 5th Street!  " + kHighStraight},
      {"a straight only the finder sees, and trips kept",
       "8S 9H 8D QC 10H 8C",
       {},
       "JD",
       "You hit a Straight on 5th Street!  " + kHighStraight},
      {"trips kept, and the river on an out for three of a kind",
       "7S 6H 7D 8C 2H 7C",
       {{"txtHelpGot2", "3 of a Kind"}},
       "6S",
       "You still have Trips!  " + kReRaises},
      {"three of a kind with the river, and two pair kept",
       "AS AD KC 9H 2D 9C",
       {{"txtHelpGot1", "3 of a Kind"}},
       "AH",
       "You hit 3 of a Kind on 5th Street!  " + kReRaises},
      {"two pair kept after a two-pair hit, and the river on an out for two pair",
       "AS AD KC 9H 2D 9C",
       {},
       "KS",
       "You still have Two Pair.  " + kBetOrCall},
      {"two pair kept without help, and the river on an out for two pair",
       "9S 9H KS KD 2C 3C",
       {{"txtHelpOut3", "2"}, {"txtHelpGot3", "Two Pair"}},
       "2D",
       "No help on the River but you still have Two Pair.  " + kBetOrCall},
      {"the river on an out for two pair and on one for a pair",
       "AS KH 2C 7H 9D 4C",
       {{"txtHelpOut3", "K"}, {"txtHelpGot3", "Two Pair"}},
       "KS",
       "You hit Two Pair on 5th Street!  " + kBetOrCall},
  };
  ExpectRiverAnswers(cases);
}

// Every label the rank-out steps look for, on each of rank outs 1 to 4. The
// entries before the hit one hold the river's rank under a label no rank-out
// step reads.
TEST(RiverStreet, HitsEachRankOutUnderEachLabel) {
  // A rank-out label and the answer the river gives when its card hits an out under that label.
  struct LabelCase {
    const char* label;
    std::string advice;
  };
  // Labels in the order of the rank steps, from four of a kind down to a pair.
  const std::vector<LabelCase> labels = {
      {"4 of a Kind", "You hit 4 of a Kind on 5th Street!  " + kRaiseMax},
      {"a Full House", "You hit a Full House on 5th Street!  " + kReRaises},
      {"3 of a Kind", "You hit 3 of a Kind on 5th Street!  " + kReRaises},
      {"Two Pair", "You hit Two Pair on 5th Street!  " + kBetOrCall},
      {"a Pair",
       "You hit a Pair on 5th Street.  Call if you think this hand is good enough to win.  "
       "If someone Raises, be mindful of what " +
           kTailHighHand},
  };
  for (const LabelCase& label : labels) {
    // hit is the entry that carries the label. Entries 1 to hit all hold the river's rank text
    // "3", so the entries below hit are passed over only because of their label.
    for (int hit = 1; hit <= 4; ++hit) {
      SCOPED_TRACE("rank out " + std::to_string(hit));
      Fields preset;
      for (int n = 1; n <= 4; ++n) {
        const std::string entry = std::to_string(n);
        // Entries above hit are emptied, so no out the flop wrote for this hand can be hit first.
        preset.emplace_back("txtHelpOut" + entry, n <= hit ? "3" : "");
        // With hit 3, entries 1 and 2 read "a Straight draw", entry 3 reads the label and entry 4
        // is empty.
        preset.emplace_back("txtHelpGot" + entry, n < hit ? "a Straight draw" : n == hit ? label.label : "");
      }
      // These are the cards of the "no help" row, where the 3D river alone gives kRiverNoHelp. Any
      // other answer must therefore come from the preset out.
      ExpectRiverAnswers({{label.label, "AS KH 2C 7H 9D 4C", preset, "3D", label.advice}});
    }
  }
}

// Back empties the river's text while its suit and rank code still hold the
// card, and the river answers that change: no finder may read the card it
// takes back.
TEST(RiverStreet, BackLetsNoFinderReadTheRiverItTakesBack) {
  // Seven cards whose river the program answers with a hit, and that answer.
  struct BackCase {
    const char* cards;
    std::string found;
  };
  // One row completes a straight flush with the river and one a straight on the board. Together
  // they reach both the straight flush step and the straight finder.
  const std::vector<BackCase> cases = {
      {"5S 6S 7S 8S 2H 3D 9S", "You hit a Straight Flush on 5th Street!  " + kRaiseMax},
      {"KS 2H 5D 6C 7S 8H 9D", "You hit a Straight on 5th Street!  " + kHighStraight},
  };
  for (const BackCase& c : cases) {
    std::vector<std::string> advice_written;  // outlives the table that writes it
    // Locals are destroyed in reverse order, so the table and its observer go before the vector
    // they write to.
    testing::Table table;
    table.Deal(c.cards);
    ASSERT_EQ(table.Text("txtAdvice"), c.found) << c.cards;
    // The observer is attached after the river's answer is checked, so it records only the writes
    // Back makes.
    forms::Control& advice_field = table.app().app().Field("frmHand", "txtAdvice");
    advice_field.AddObserver(
        [&advice_written](const forms::Control& advice) { advice_written.push_back(advice.text()); });
    ASSERT_TRUE(table.app().Click("frmHand", "cmdBack"));
    // Back must write the advice at least once, so the loop below cannot pass on an empty record.
    EXPECT_FALSE(advice_written.empty()) << c.cards;
    // If any write during Back repeats the hit, a finder ran on the river card while Back was
    // taking it back.
    for (const std::string& advice : advice_written) EXPECT_NE(advice, c.found) << c.cards;
  }
}

}  // namespace
}  // namespace tavrin::later_streets
