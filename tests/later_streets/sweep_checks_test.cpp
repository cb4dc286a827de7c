// The sweeps' checks must catch the false claims they are there for.

#include "sweep_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tavrin::later_streets::testing {
namespace {

// The turn's flush-hit answer, used as a claim that must pass on a true flush and be caught on
// each deal where it is false.
const std::string kFlushHit =
    "You hit a Flush on 4th Street!  Raise.  If you do not have the High Suit card, be mindful that someone "
    "else could if they are betting aggressively.  If that appears to be the case, then Call.";

// One call of CheckAnswer and the exact fault it must return; an empty fault means the answer is
// sound.
struct AnswerCase {
  std::string cards;  // the new card last
  Street street;
  std::string advice;
  std::string fault;
};

// The flush cases differ by one card each: 7S leaves only four hearts, and 4H with 2C puts the
// flush among the first five so the new card adds nothing to it. On the river, A-2-3-4-5 makes the
// plain straight sound, 2-3-4-5-6 with no Ace is caught when called a baby straight, and a
// "Straight draw" hit names no hand the checker knows.
TEST(SweepChecks, AnswersMustBeTrueOfTheCards) {
  const std::vector<AnswerCase> cases = {
      {"AH KH 9H 7H 4C 2H", Street::kTurn, kFlushHit, ""},
      {"AH KH 9H 7S 4C 2H", Street::kTurn, kFlushHit, "the cards do not hold a flush"},
      {"AH KH 9H 7H 4H 2C", Street::kTurn, kFlushHit, "the new card is not part of a flush"},
      {"AH KH 9H 7H 4H 2C", Street::kRiver, kFlushHit, "an answer of the other street"},
      {"AH KH 9H 7H 4H 2C", Street::kTurn, "", "no answer"},
      {"AH KH 9H 7H 4S 2C", Street::kTurn,
       "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents "
       "style of play to determine whether or not to call with this hand.  If you still feel that you have "
       "the best hand, then you should Raise.  Your percentage of hitting one of your outs offcourse "
       "decreases with only one card left to come.",
       ""},
      {"AH 2C 3D 4S 9C KD 5H", Street::kRiver,
       "You still have a Straight!  Raise.  If you do not have the High Straight, be mindful that someone "
       "else could if they are betting aggressively.  If that appears to be the case, then Call.",
       ""},
      {"6H 2C 3D 4S 9C KD 5H", Street::kRiver,
       "You hit a Baby Straight on 5th Street!  Raise.  If you do not have the High Straight, be mindful "
       "that someone else could if they are betting aggressively.  If that appears to be the case, then "
       "Call.",
       "the cards do not hold A-2-3-4-5"},
      {"7H 6H 7S 6D 5H 4C 8D", Street::kRiver,
       "You hit a Straight draw on 5th Street!  Raise.  If you do not have the High Straight, be mindful "
       "that someone else could if they are betting aggressively.  If that appears to be the case, then "
       "Call.",
       "an answer that names no known hand"},
  };
  // The cards and the advice are streamed so that a failure names its case.
  for (const AnswerCase& c : cases) {
    EXPECT_EQ(CheckAnswer(CardsOf(c.cards), c.street, c.advice), c.fault) << c.cards << ": " << c.advice;
  }
}

// A turn memory and the fault CheckTurnMemory must find in it; entries not listed stay empty.
struct MemoryCase {
  std::string six_cards;
  std::string advice;
  std::string out_card;
  std::vector<std::tuple<int, std::string, std::string>> entries;  // entry, out, label
  std::string fault;
};

// With two aces and two nines an out of A makes a full house but one of K does not; four jacks
// already held leave no fourth to hit, and "Jack" is a word, not a rank. txtOutCard may name a
// suit held four times, but not one held five times unless the answer is the straight flush.
TEST(SweepChecks, TheTurnsMemoryMustHoldOnlyLiveOutsThatCanHit) {
  const std::string straight_flush_hit =
      "You hit a Straight Flush on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from "
      "this hand as you possibly can.";
  const std::vector<MemoryCase> cases = {
      {"AH KH 9H 7S 4C 2H", "", "Heart", {}, ""},
      {"AH KH 9H 7H 4C 2H", kFlushHit, "Heart", {}, "txtOutCard held by 5 of the six cards (Heart)"},
      {"9H 8H 7H 6H 5S 10H", straight_flush_hit, "Heart", {}, ""},
      {"7H 6H 7S 6D 5H 4C", "", "", {{10, "207", "a Straight"}, {11, "202", "a Straight"}}, ""},
      {"7H 6H 7S 6D 5H 4C",
       "",
       "",
       {{10, "209", "a Straight"}},
       "an out labelled a Straight whose rank would not make it (entry 10: 209)"},
      {"7H 6H 7S 6D 5H 4C", "", "", {{10, "0", "a Straight draw"}, {11, "214", "a Straight draw"}}, ""},
      {"7H 6H 7S 6D 5H 4C",
       "",
       "",
       {{11, "203", "a Straight draw"}},
       "a live out labelled a Straight draw (entry 11: 203)"},
      {"AS AD KC 9H 2D 9C", "", "", {{1, "A", "a Full House"}, {4, "2", "Two Pair"}}, ""},
      {"AS AD KC 9H 2D 9C",
       "",
       "",
       {{2, "K", "a Full House"}},
       "an out labelled a Full House whose rank would not make it (entry 2: K)"},
      {"JS JD JC JH 2D 9C",
       "",
       "",
       {{1, "J", "4 of a Kind"}},
       "an out labelled 4 of a Kind whose rank would not make it (entry 1: J)"},
      {"JS JD JC 8H 2D 9C",
       "",
       "",
       {{1, "Jack", "4 of a Kind"}},
       "an out labelled 4 of a Kind that is no rank (entry 1: Jack)"},
  };
  for (const MemoryCase& c : cases) {
    // Only the listed entries are written; the other outs and labels stay empty strings.
    StreetResult turn;
    turn.advice = c.advice;
    turn.out_card = c.out_card;
    for (const auto& [entry, out, label] : c.entries) {
      turn.outs[entry] = out;
      turn.labels[entry] = label;
    }
    EXPECT_EQ(CheckTurnMemory(CardsOf(c.six_cards), turn), c.fault) << c.six_cards;
  }
}

TEST(SweepChecks, FailuresAreGroupedByKindWithTheirFirstHand) {
  FailureLog log;
  // The kind keeps the advice's first sentence in quotes and drops the fault's parenthesised
  // detail, so faults that differ only in that detail share one kind.
  const std::string kind =
      FailureKind(Street::kTurn, kFlushHit, "txtOutCard held by 5 of the six cards (Heart)");
  EXPECT_EQ(kind,
            "after the turn, \"You hit a Flush on 4th Street!\": txtOutCard held by 5 of the six cards");
  // Counts calls of describe: the second Add of the same kind must only raise its count.
  int described = 0;
  for (const char* hand : {"first", "second"}) {
    log.Add(kind, [&] {
      ++described;
      return std::string(hand);
    });
  }
  FailureLog other;
  other.Add(FailureKind(Street::kRiver, "", "no answer"), [] { return std::string("third"); });
  // Merging brings in the river kind; the total counts every Add, two on the turn plus one on the
  // river.
  log.Merge(other);
  EXPECT_EQ(described, 1);
  EXPECT_EQ(log.total(), 3);
  // The river kind comes before the turn kind, and each report gives its first hand on its own
  // line.
  EXPECT_EQ(log.Reports(), (std::vector<std::string>{"[1] after the river, \"\": no answer\nthird",
                                                     "[2] " + kind + "\nfirst"}));
}

}  // namespace
}  // namespace tavrin::later_streets::testing
