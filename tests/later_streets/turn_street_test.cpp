/*
 * Plays the turn end to end through the street fixture: each case deals the two pocket cards and
 * the flop, writes any preset fields, deals the turn card, then compares txtAdvice with the whole
 * expected answer and checks the memory fields the turn leaves for the river. Expected answers are
 * built by joining the pieces defined here to the fixture's tails, so a change in one piece
 * changes every answer built with it. Presets put outs and labels where the flop would not write
 * them, to reach each entry a step searches.
 */
#include <string>
#include <vector>

#include "street_fixture.h"

namespace tavrin::later_streets {
namespace {

using testing::Fields;
using testing::kTailAggressive;
using testing::kTailHighHand;
using testing::kTailMaxMoney;
using testing::kTurnNoHelp;

// Middle of each strongest-hand answer, between the hand's name and kTailMaxMoney; it begins with
// a space so that "You hit 4 of a Kind" + kRaiseMax reads as one sentence.
const std::string kRaiseMax =
    " on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
// Follows the hand's name in the full-house and three-of-a-kind hits; the kept full house writes
// the same words out in full after "You still have a Full House".
const std::string kFullHousePiece = " on 4th Street!  Raise.  If someone Re-Raises, be mindful of what ";
// Used by the straight and baby-straight hits, and also by a straight flush hit through the
// flopped straight flush's own out, which then ends in kTailAggressive rather than kTailMaxMoney.
const std::string kStraightPiece =
    " on 4th Street!  Raise.  If you do not have the High Straight, be mindful that ";
// The whole answer for a pair held since the flop and kept on the turn; it is also expected when
// the turn makes only a straight draw behind that pair.
const std::string kPairKept =
    "You still have a Pair on 4th Street.  Check (Raise if someone bets before you and you think your pair "
    "is "
    "better).  If someone Raises, be mindful of what " +
    kTailHighHand;
// The flush-draw answer when a pocket card is among the four of the suit; four of a suit on the
// board alone has its own answer.
const std::string kFlushDraw =
    "You have a Flush Draw.  Do not call more than one bet.  Chances of catching the Flush are about 32%.  "
    "If "
    "someone is betting heavily they could have a better hand than you even if you do catch the Flush.  Use "
    "what you have learned about your opponents style of play to determine your calling strategy for this "
    "hand.";
// Given on the turn when the turn card makes an open-ended draw; its case expects both straight
// outs recorded, in entries 10 and 11.
const std::string kDrawText =
    "You just flopped an Open-Ended Straight draw.  Do not Call more than 2 bets.  You have about a 17.4% "
    "chance of catching a Straight on the River.";

// One deal through the turn: the five flop cards, fields written before the turn, the turn card,
// and what the turn must leave.
struct TurnCase {
  const char* what;
  const char* flop;  // Pocket1 Pocket2 Flop1 Flop2 Flop3
  Fields preset;     // written after the flop, before the turn
  const char* turn;
  // The whole txtAdvice text, compared exactly.
  std::string advice;
  Fields memory;  // fields as the turn leaves them
};

// A fresh Table per case, so no field one case writes reaches the next; the preset goes in between
// the two deals, as if the flop had written it.
void ExpectTurnAnswers(const std::vector<TurnCase>& cases) {
  for (const TurnCase& c : cases) {
    testing::Table table;
    table.Deal(c.flop);
    table.Set(c.preset);
    table.Deal(c.turn);
    // c.what names the failing case, since all the cases run in one test.
    EXPECT_EQ(table.Text("txtAdvice"), c.advice) << c.what;
    // The advice check does not stop the case, so a wrong answer and a wrong field both show for
    // one deal.
    table.ExpectFields(c.memory, c.what);
  }
}

// Entry 10 is tried before entry 11, and a hit there leaves 11 as it was; a straight-flush hit
// spends its entry to "0" and relabels it, and a four-of-a-kind hit spends entry 1 while a preset
// entry 2 keeps its K. A made flush answers ahead of the straight out it also hits and clears
// txtOutCard, while a plain straight hit keeps its out. When the flop held a straight flush, the
// same rank in another suit is only a straight: entry 10 takes a new out and entry 11 is spent.
TEST(TurnStreet, HitsOnTheRecordedOuts) {
  // Worked full house: on 7H 6H 7S 6D 5H the turn 7D leaves entry 1 as 7, "4 of a Kind", and entry
  // 2 as 6, "a Full House", and gives the full-house hit. After KS KH QS QD QC and KD, both K and
  // Q are held three times and Pocket1's K is recorded. A full house held on the flop is answered
  // as kept when the turn adds nothing, but KS 5H KD KC 5D with 3C gives no help.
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
      {"the High Card full house is not kept", "KS 5H KD KC 5D", {}, "3C", kTurnNoHelp, {{"txtHelpOut1", "K"}}},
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
      // A pair with a flush draw and an open-ended draw: the flop records both
      // straight outs, the lower one in entry 10.
      {"a straight flush on entry 10, the turn at the bottom of the run",
       "8H 7H 8S 6H 5H",
       {},
       "4H",
       "You hit a Straight Flush" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut10", "0"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "208"},
        {"txtOutCard", "Heart"}}},
      {"a straight flush on entry 11, the turn at the top of the run",
       "8H 7H 8S 6H 5H",
       {},
       "9H",
       "You hit a Straight Flush" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut10", "203"},
        {"txtHelpOut11", "0"},
        {"txtHelpGot11", "a Straight"},
        {"txtOutCard", "Heart"}}},
      {"a royal straight flush",
       "JH QH JS KH 10H",
       {},
       "AH",
       "You hit a Straight Flush" + kRaiseMax + kTailMaxMoney,
       {{"txtHelpOut10", "208"}, {"txtHelpOut11", "0"}, {"txtOutCard", "Heart"}}},
      // Both K and Q are held three times; Pocket1's rank is recorded.
      {"a full house hit before the full house kept",
       "KS KH QS QD QC",
       {},
       "KD",
       "You hit a Full House" + kFullHousePiece + kTailHighHand,
       {{"txtHelpOut1", "K"}, {"txtHelpGot1", "4 of a Kind"}}},
      {"a straight hit on entry 10 leaves the outs as the flop wrote them",
       "6H 7D 8C 9S 2H",
       {},
       "10C",
       "You hit a Straight" + kStraightPiece + kTailAggressive,
       {{"txtTurnRank", "209"},
        {"txtHelpOut10", "209"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "204"},
        {"txtHelpGot11", "a Straight"}}},
      {"a straight hit on entry 11",
       "6H 7D 8C 9S 2H",
       {},
       "5C",
       "You hit a Straight" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "209"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "204"},
        {"txtHelpGot11", "a Straight"}}},
      {"a baby straight hit on entry 11",
       "2C 3D 4S 5H 9C",
       {},
       "AS",
       "You hit a Baby Straight" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "205"}, {"txtHelpOut11", "213"}, {"txtHelpGot11", "a Baby Straight"}}},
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

// The hit answers shared by the entry cases below; each reads the same whichever of entries 1 to 4
// answers.
const std::string kFourOfAKindHit = "You hit 4 of a Kind" + kRaiseMax + kTailMaxMoney;
const std::string kFullHouseHit = "You hit a Full House" + kFullHousePiece + kTailHighHand;
const std::string kThreeOfAKindHit = "You hit 3 of a Kind" + kFullHousePiece + kTailHighHand;
// The two-pair hit, with "Bet or Call" where the pair answers say "Check".
const std::string kTwoPairHit =
    "You hit Two Pair on 4th Street!  Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;
const std::string kPairHit =
    "You hit a Pair on 4th Street.  Check (Raise if someone bets before you and you think your pair is "
    "better).  If someone Raises, be mindful of what " +
    kTailHighHand;

// Each rank-out step answers on whichever of entries 1 to 4 holds its label.
// The flop writes "4 of a Kind" and "3 of a Kind" only in entry 1, "a Full
// House" in entries 1 to 3, "Two Pair" in 2 to 4 and "a Pair" in 1 and 2; the
// other entries are preset, as the river meets them after the turn's relabels.
TEST(TurnStreet, EachRankOutStepSearchesAllFourEntries) {
  // Used with presets that place a rank out and its label in entries 2 to 4, where the flop itself
  // would not write them for these cards.
  const char* const no_help = "AS KH 2C 7H 9D";  // entries 1 and 2: A and K, "a Pair"
  const char* const pair = "7S 6H 7D 8C 2H";     // entries 7, 6, 8, 2: "3 of a Kind", then "Two Pair"
  const char* const set = "5S 5H 5D KH 2C";      // entries 5 "4 of a Kind", K and 2 "a Full House"
  // The answer follows the label of the entry whose out the turn matches, not the hand the cards
  // make: with pair, a preset "Two Pair" on entry 1 makes 7C the two-pair hit, though it gives
  // three sevens. Three-of-a-kind and two-pair hits keep every out and only relabel: a
  // three-of-a-kind hit turns its entry to "4 of a Kind" and the others to "a Full House", and a
  // two-pair hit turns its entry and entry 1 to "a Full House". A pair hit turns its entry to "3
  // of a Kind" and the rest to "Two Pair", and answers before the flush draw AH also makes.
  const std::vector<TurnCase> cases = {
      {"four of a kind on entry 1",
       set,
       {},
       "5C",
       kFourOfAKindHit,
       {{"txtHelpOut1", "0"}, {"txtHelpOut2", "K"}}},
      {"four of a kind on entry 2",
       no_help,
       {{"txtHelpOut2", "Q"}, {"txtHelpGot2", "4 of a Kind"}},
       "QC",
       kFourOfAKindHit,
       {{"txtHelpOut2", "0"}, {"txtHelpGot2", "4 of a Kind"}}},
      {"four of a kind on entry 3",
       no_help,
       {{"txtHelpOut3", "Q"}, {"txtHelpGot3", "4 of a Kind"}},
       "QC",
       kFourOfAKindHit,
       {{"txtHelpOut3", "0"}, {"txtHelpGot3", "4 of a Kind"}}},
      {"four of a kind on entry 4",
       no_help,
       {{"txtHelpOut4", "Q"}, {"txtHelpGot4", "4 of a Kind"}},
       "QC",
       kFourOfAKindHit,
       {{"txtHelpOut4", "0"}, {"txtHelpGot4", "4 of a Kind"}}},
      // The full house's three of a kind becomes the hit entry's out.
      {"a full house on entry 1",
       "7H 6S 7S 6D 2C",
       {},
       "7D",
       kFullHouseHit,
       {{"txtHelpOut1", "7"},
        {"txtHelpGot1", "4 of a Kind"},
        {"txtHelpOut2", "6"},
        {"txtHelpGot2", "a Full House"}}},
      // Pocket1, Pocket2 and Flop1 are held twice or once: the Flop2 card names the three.
      {"a full house on entry 2, its three found through Flop2",
       "9S 9H 2C 7D 7S",
       {},
       "7H",
       kFullHouseHit,
       {{"txtHelpOut1", "9"},
        {"txtHelpGot1", "a Full House"},
        {"txtHelpOut2", "7"},
        {"txtHelpGot2", "4 of a Kind"}}},
      {"a full house on entry 3",
       set,
       {},
       "2D",
       kFullHouseHit,
       {{"txtHelpOut1", "5"},
        {"txtHelpGot1", "4 of a Kind"},
        {"txtHelpOut2", "K"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpOut3", "5"},
        {"txtHelpGot3", "4 of a Kind"}}},
      {"a full house on entry 4",
       set,
       {{"txtHelpOut3", "J"}, {"txtHelpOut4", "2"}, {"txtHelpGot4", "a Full House"}},
       "2D",
       kFullHouseHit,
       {{"txtHelpOut2", "K"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpOut3", "J"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpOut4", "5"},
        {"txtHelpGot4", "4 of a Kind"}}},
      // The outs stay; only the labels change.
      {"three of a kind on entry 2",
       pair,
       {{"txtHelpGot2", "3 of a Kind"}},
       "6C",
       kThreeOfAKindHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpOut2", "6"},
        {"txtHelpGot2", "4 of a Kind"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpGot4", "a Full House"}}},
      {"three of a kind on entry 3",
       pair,
       {{"txtHelpGot3", "3 of a Kind"}},
       "8S",
       kThreeOfAKindHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpOut3", "8"},
        {"txtHelpGot3", "4 of a Kind"},
        {"txtHelpGot4", "a Full House"}}},
      {"three of a kind on entry 4",
       pair,
       {{"txtHelpGot4", "3 of a Kind"}},
       "2C",
       kThreeOfAKindHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpOut4", "2"},
        {"txtHelpGot4", "4 of a Kind"}}},
      // After the flop's pair the two-pair hit answers before the pair kept.
      {"two pair on entry 1",
       pair,
       {{"txtHelpGot1", "Two Pair"}},
       "7C",
       kTwoPairHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpGot4", "Two Pair"}}},
      {"two pair on entry 2",
       pair,
       {},
       "6C",
       kTwoPairHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "a Full House"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpGot4", "Two Pair"}}},
      {"two pair on entry 3",
       pair,
       {},
       "8S",
       kTwoPairHit,
       {{"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "a Full House"},
        {"txtHelpGot4", "Two Pair"}}},
      {"two pair on entry 4",
       pair,
       {},
       "2C",
       kTwoPairHit,
       {{"txtHelpOut4", "2"},
        {"txtHelpGot1", "a Full House"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpGot4", "a Full House"}}},
      {"a pair on entry 2",
       "AS 6H 7D 8C 2H",
       {},
       "6C",
       kPairHit,
       {{"txtHelpGot1", "Two Pair"},
        {"txtHelpOut2", "6"},
        {"txtHelpGot2", "3 of a Kind"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpGot4", "Two Pair"}}},
      {"a pair on entry 3",
       no_help,
       {{"txtHelpOut3", "Q"}, {"txtHelpGot3", "a Pair"}},
       "QC",
       kPairHit,
       {{"txtHelpGot1", "Two Pair"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpOut3", "Q"},
        {"txtHelpGot3", "3 of a Kind"},
        {"txtHelpGot4", "Two Pair"}}},
      {"a pair on entry 4",
       no_help,
       {{"txtHelpOut4", "Q"}, {"txtHelpGot4", "a Pair"}},
       "QC",
       kPairHit,
       {{"txtHelpGot1", "Two Pair"},
        {"txtHelpGot2", "Two Pair"},
        {"txtHelpGot3", "Two Pair"},
        {"txtHelpOut4", "Q"},
        {"txtHelpGot4", "3 of a Kind"}}},
      {"a pair hit before the flush draw it makes",
       "AS KH 2H 7H 9C",
       {},
       "AH",
       kPairHit,
       {{"txtHelpGot1", "3 of a Kind"}, {"txtOutCard", ""}}},
  };
  ExpectTurnAnswers(cases);
}

// The draw finder runs with the turn card; a completing rank already among the
// six cards makes the straight, and the straight check moves the outs on.
TEST(TurnStreet, StraightsMadeWithTheTurnCard) {
  // The plain straight answer, shared by every case here but the baby straight and the kept pair.
  const std::string straight = "You hit a Straight" + kStraightPiece + kTailAggressive;
  // On 5S 9H 6D 7C KS the turn 8H fills 5-6-7-8-9 with the held nine, so the answer is a straight,
  // entry 10 keeps its out relabelled "a Higher Straight" and entry 11 takes a new one. A held Ace
  // above 10-J-Q-K spends entry 10 to "0" with a blank label; a held Ace below 2-3-4 makes the
  // baby straight and spends entry 11 instead. When the turn only draws behind a kept pair, entry
  // 10 gets back the flop's out and entry 11 is blanked.
  const std::vector<TurnCase> cases = {
      {"entry 10 climbs past a held nine",
       "5S 9H 6D 7C KS",
       {},
       "8H",
       straight,
       {{"txtHelpOut10", "209"},
        {"txtHelpGot10", "a Higher Straight"},
        {"txtHelpOut11", "203"},
        {"txtHelpGot11", "a Straight"}}},
      {"a held Ace spends entry 10",
       "AS 10H JD QC 2S",
       {},
       "KH",
       straight,
       {{"txtHelpOut10", "0"},
        {"txtHelpGot10", ""},
        {"txtHelpOut11", "208"},
        {"txtHelpGot11", "a Straight"}}},
      {"a held Ace below the run is a baby straight",
       "AS 3H 2D 4C KS",
       {},
       "5H",
       "You hit a Baby Straight" + kStraightPiece + kTailAggressive,
       {{"txtHelpOut10", "205"},
        {"txtHelpGot10", "a Straight"},
        {"txtHelpOut11", "0"},
        {"txtHelpGot11", ""}}},
      // The flop's inside out is put back over the draw 6-7-8-9 the turn made.
      {"the flop's straight out is put back behind the kept pair",
       "8H 7D 8S 6C 4H",
       {},
       "9S",
       kPairKept,
       {{"txtHelpOut10", "204"}, {"txtHelpGot10", "a Straight"}, {"txtHelpOut11", ""}, {"txtHelpGot11", ""}}},
  };
  ExpectTurnAnswers(cases);
}

// The answer for two pair held since the flop and kept on the turn.
const std::string kTwoPairKept =
    "You still have Two Pair.  Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;

// The steps after the outs: hands kept from the flop, pairs the turn makes, the flush and straight
// draws, and the closing answer kTurnNoHelp.
TEST(TurnStreet, KeptHandsPairsDrawsAndTheClosingAnswer) {
  // With the flop's two-pair text ending in an extra blank preset in txtAdvice, 9S 9H KS KD 2C
  // gives the pocket-pair answer instead of two pair kept, and so does a pocket pair beside a
  // flush draw. A flush draw needs four of a suit that take in both the turn card and a pocket
  // card; three, or four without the turn, are no draw. Four on the board alone get the board-draw
  // answer with AS KC, but no help with AS KS. The flush draw replaces a preset Club and answers
  // before a straight draw, leaving entry 10's preset and entry 11 blank.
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
      {"a flush draw with both pocket cards and Flop1",
       "AH KH 2H 7C 9C",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with both pocket cards and Flop3",
       "AH KH 2C 7C 9H",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with Pocket1, Flop1 and Flop2",
       "AH KS 2H 7H 9C",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with Pocket1, Flop1 and Flop3",
       "AH KS 2H 7C 9H",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with Pocket1, Flop2 and Flop3",
       "AH KS 2C 7H 9H",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with Pocket2, Flop1 and Flop3",
       "AS KH 2H 7C 9H",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw with Pocket2, Flop2 and Flop3",
       "AS KH 2C 7H 9H",
       {},
       "4H",
       kFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"Pocket1, Flop1 and the turn are no draw", "AH KS 2H 7C 9C", {}, "4H", kTurnNoHelp, {{"txtOutCard", ""}}},
      {"Pocket1, Flop2 and the turn are no draw", "AH KS 2C 7H 9C", {}, "4H", kTurnNoHelp, {{"txtOutCard", ""}}},
      {"three board cards of the turn's suit are no draw",
       "AS KC 2H 7H 9C",
       {},
       "4H",
       kTurnNoHelp,
       {{"txtOutCard", ""}}},
      {"a pocket card and two flop cards without the turn are no draw",
       "AH KS 2H 7H 9C",
       {},
       "4C",
       kTurnNoHelp,
       {{"txtOutCard", ""}}},
      {"suited pocket cards and a flop card without the turn are no draw",
       "AH KH 2H 7C 9C",
       {},
       "4C",
       kTurnNoHelp,
       {{"txtOutCard", ""}}},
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
       kTurnNoHelp,
       {{"txtOutCard", ""}}},
      {"a flush made on the flop is no draw", "AH KH 9H 7H 4H", {}, "2H", kTurnNoHelp, {{"txtOutCard", ""}}},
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
      {"no help", "AS KH 2C 7H 9D", {}, "4C", kTurnNoHelp, {}},
  };
  ExpectTurnAnswers(cases);
}

// The turn's answer for a flopped two pair that gains only a flush draw; shared by the Heart cases
// that start from the flop's other two-pair answers.
const std::string kTurnedFlushDraw =
    "You turned a Flush draw on 4th Street.  Call with your Two Pair since your outs increased for the River "
    "card.";

// After a two pair made with both pocket cards, the flop recorded a flush
// suit and straight-draw outs. The turn settles them before anything else.
TEST(TurnStreet, SettlesTheDrawsOfAFloppedTwoPair) {
  // Sevens and sixes with three hearts: the turn card's rank and suit decide which of the two
  // draws it adds.
  const char* const flop = "7H 6H 7S 6D 5H";  // outs 207 and 203, flush suit Heart
  // The turn 8H gives both draws and moves the straight outs on; 4C moves them with no flush draw
  // and clears txtOutCard; 2H gives only the flush draw and spends both straight outs, relabelled
  // "a Straight draw"; KC gives neither and spends the outs; 7D spends the draws and then answers
  // the full house. The later cases start from each flop answer that records Heart, and each must
  // reach the flush-draw answer; with a single straight out, entry 11 stays empty.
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
       kTurnNoHelp,
       {{"txtOutCard", ""}, {"txtHelpOut10", "0"}, {"txtHelpOut11", "0"}}},
      {"a full house after the draws are spent",
       flop,
       {},
       "7D",
       "You hit a Full House" + kFullHousePiece + kTailHighHand,
       {{"txtOutCard", ""}, {"txtHelpOut1", "7"}, {"txtHelpGot1", "4 of a Kind"}, {"txtHelpOut10", "0"}}},
      // Each of the flop's two-pair answers that record a flush suit.
      {"a flush draw after the lower run answer",
       "7H 6H 7S 6D 4H",
       {},
       "2H",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}, {"txtHelpOut10", "0"}, {"txtHelpOut11", ""}}},
      {"a flush draw after the board-order answer",
       "7H 6H 7S 6D 2H",
       {},
       "KH",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw after the answer out of board order",
       "6H 7H 7S 6D 2H",
       {},
       "KH",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw after the good-draws answer",
       "9H 6H 9S 6D 2H",
       {},
       "KH",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}}},
      {"a flush draw after the lower two pair with a run",
       "6H 5H 6S 5D 7H",
       {},
       "KH",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}, {"txtHelpOut10", "0"}, {"txtHelpOut11", "0"}}},
      {"a flush draw after the lower two pair without a run",
       "9H 6H 9S 6D KH",
       {},
       "2H",
       kTurnedFlushDraw,
       {{"txtOutCard", "Heart"}}},
      // A single straight out: the empty entry stays empty.
      {"one straight out",
       "7H 6H 7S 6D 4H",
       {},
       "KC",
       kTurnNoHelp,
       {{"txtOutCard", ""}, {"txtHelpOut10", "0"}, {"txtHelpOut11", ""}}},
  };
  ExpectTurnAnswers(cases);
}

// The same hand runs once with each command, so both must blank every field the turn wrote: its
// advice, outs, suit and entries alike.
TEST(TurnStreet, BackAndClearLeaveNothingOfTheTurnsRun) {
  for (const char* command : {"cmdBack", "cmdClear"}) {
    testing::Table table;
    // The sixth card 7D makes the full house; the assert shows that the turn ran and relabelled
    // entry 1 before the command is clicked.
    table.Deal("7H 6H 7S 6D 5H 7D");
    ASSERT_EQ(table.Text("txtHelpGot1"), "4 of a Kind");
    // ASSERT ends the whole test if a command cannot be clicked, since no check after it would
    // mean anything.
    ASSERT_TRUE(table.app().Click("frmHand", command));
    for (const char* field : {"txtAdvice", "txtOuts", "txtOutCard", "txtTurn", "txtTurnRank", "txtHelpOut1",
                              "txtHelpGot1", "txtHelpOut10", "txtHelpGot10"}) {
      EXPECT_EQ(table.Text(field), "") << command << " " << field;
    }
    // The hand goes on as if the turn had never come.
    table.Deal(std::string(command) == "cmdBack" ? "5H 8H" : "7H 6H 7S 6D 5H 8H");
    // The answer must match the both-draws case of the flopped two pair, which holds only if no
    // suit, out or label from the undone 7D carried over.
    EXPECT_EQ(
        table.Text("txtAdvice"),
        "You turned a Straight draw and a Flush draw on 4th Street.  Raise since you have Two Pair and your "
        "outs increased for the River card.")
        << command;
  }
}

}  // namespace
}  // namespace tavrin::later_streets
