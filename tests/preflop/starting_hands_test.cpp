/*
 * Tests the two pre-flop advice procedures and the starting-hand table they read. RecordingWriter
 * turns each SetPocketRank and SetAdvice call into a string, so a test can check the order and
 * content of the writes next to the odds string the procedure returns. AdvisePreFlopHigh answers
 * hands whose second card is multi-character or one of A, K, Q, J, 9 and 8, and AdvisePreFlopLow
 * answers the rest. The table tests check that split and that the 169 hand classes carry distinct
 * ranks from 1 to 169.
 */
#include "preflop/starting_hands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tavrin::preflop {
namespace {

// Records the procedures' writes in order.
class RecordingWriter : public PreFlopWriter {
 public:
  void SetPocketRank(const std::string& rank) override { writes.push_back("rank " + rank); }
  // Only the first five characters are kept, so the expectations do not depend on the full advice
  // text: "Try t" or "Fold,".
  void SetAdvice(const std::string& advice) override { writes.push_back("advice " + advice.substr(0, 5)); }
  std::vector<std::string> writes;
};

using Procedure = std::string (*)(const PreFlopCards&, PreFlopWriter&);

TEST(AdvisePreFlop, WritesRankThenAdviceAndReturnsTheOddsOfTheCount) {
  RecordingWriter writer;
  // The second card is an ace, so the high procedure answers. With a player count of 2, suited K
  // then A returns "67%".
  EXPECT_EQ(AdvisePreFlopHigh({"K", "Spade", "A", "Spade", 2}, writer), "67%");
  const std::vector<std::string> expected = {"rank 4", "advice Try t"};
  EXPECT_EQ(writer.writes, expected);
}

TEST(AdvisePreFlop, CountsOutsideTwoToTenGiveNoOddsButStillWrite) {
  // Zero, one, eleven and the int16_t extremes all return empty odds, yet the rank and advice are
  // still written.
  for (std::int16_t count : {0, 1, 11, -1, -32768, 32767}) {
    RecordingWriter writer;
    EXPECT_EQ(AdvisePreFlopLow({"A", "Heart", "7", "Club", count}, writer), "") << count;
    const std::vector<std::string> expected = {"rank 102", "advice Fold,"};
    EXPECT_EQ(writer.writes, expected) << count;
  }
}

TEST(AdvisePreFlop, EachProcedureAnswersOnlyTheSecondCardsItHolds) {
  struct Case {
    Procedure procedure;
    PreFlopCards cards;
    bool answers;
  };
  // Empty, lowercase, "1" and zero-padded ranks get no answer: there are no writes and the odds
  // are empty.
  const Case cases[] = {
      {AdvisePreFlopLow, {"A", "Heart", "7", "Club", 10}, true},
      {AdvisePreFlopHigh, {"A", "Heart", "7", "Club", 10}, false},
      {AdvisePreFlopHigh, {"7", "Heart", "A", "Club", 10}, true},
      {AdvisePreFlopLow, {"7", "Heart", "A", "Club", 10}, false},
      {AdvisePreFlopHigh, {"2", "Heart", "8", "Club", 10}, true},
      {AdvisePreFlopLow, {"2", "Heart", "8", "Club", 10}, false},
      {AdvisePreFlopHigh, {"", "", "A", "Spade", 10}, false},
      {AdvisePreFlopHigh, {"K", "Spade", "", "Spade", 10}, false},
      {AdvisePreFlopLow, {"K", "Spade", "", "Spade", 10}, false},
      {AdvisePreFlopHigh, {"a", "Spade", "K", "Heart", 10}, false},
      {AdvisePreFlopHigh, {"A", "Spade", "k", "Heart", 10}, false},
      {AdvisePreFlopLow, {"A", "Spade", "1", "Heart", 10}, false},
      {AdvisePreFlopLow, {"A", "Spade", "07", "Heart", 10}, false},
  };
  for (const Case& c : cases) {
    RecordingWriter writer;
    const std::string odds = c.procedure(c.cards, writer);
    // Answering means both writing something and returning non-empty odds, so the two checks must
    // agree.
    EXPECT_EQ(!writer.writes.empty(), c.answers) << c.cards.pocket1_rank << " then " << c.cards.pocket2_rank;
    EXPECT_EQ(!odds.empty(), c.answers);
  }
}

TEST(AdvisePreFlop, APairIgnoresItsSuitsAndSuitsCompareExactly) {
  struct Case {
    PreFlopCards cards;
    std::string rank;
  };
  // A pair ranks 51 whatever its suits. Other suits compare as exact strings, so "Club" against
  // "club" is unsuited (169) while two empty suits count as suited (120).
  const Case cases[] = {
      {{"2", "Spade", "2", "Spade", 10}, "rank 51"}, {{"2", "Spade", "2", "Heart", 10}, "rank 51"},
      {{"7", "Club", "2", "Club", 10}, "rank 120"},  {{"7", "Club", "2", "club", 10}, "rank 169"},
      {{"7", "", "2", "", 10}, "rank 120"},
  };
  for (const Case& c : cases) {
    RecordingWriter writer;
    AdvisePreFlopLow(c.cards, writer);
    // This must be an ASSERT, because front() on an empty vector would be undefined.
    ASSERT_FALSE(writer.writes.empty());
    EXPECT_EQ(writer.writes.front(), c.rank) << c.cards.pocket1_suit << " " << c.cards.pocket2_suit;
  }
}

TEST(StartingHandTable, DividesItsEntriesBetweenTheProceduresByTheSecondCard) {
  int high = 0, low = 0;
  for (const StartingHandEntry& entry : StartingHandTable()) {
    // The same rule the procedures use: "10" is high because it is longer than one character, "7"
    // is low.
    const bool high_half =
        entry.pocket2.size() > 1 || std::string("AKQJ98").find(entry.pocket2) != std::string::npos;
    (high_half ? high : low) += 1;
    // Suits that give the entry's suitedness.
    const PreFlopCards cards{std::string(entry.pocket1), "Spade", std::string(entry.pocket2),
                             entry.suited ? "Spade" : "Heart", 5};
    RecordingWriter owner, other;
    // The owning procedure must answer and the other must stay silent for the same cards.
    const std::string odds = (high_half ? AdvisePreFlopHigh : AdvisePreFlopLow)(cards, owner);
    (high_half ? AdvisePreFlopLow : AdvisePreFlopHigh)(cards, other);
    // The cards carry a count of 5, whose odds the entry holds at index 3.
    EXPECT_EQ(odds, entry.odds[3]);
    ASSERT_EQ(owner.writes.size(), 2u);
    EXPECT_EQ(owner.writes[0], "rank " + std::to_string(entry.pocket_rank));
    EXPECT_TRUE(other.writes.empty()) << entry.pocket1 << " then " << entry.pocket2;
  }
  // 13 pairs once plus 156 non-pair classes in both card orders gives 325 entries, split 175 to
  // 150.
  EXPECT_EQ(high, 175);
  EXPECT_EQ(low, 150);
}

// Every class has one rank of its own, and the table holds every card order
// of every class once.
TEST(StartingHandTable, RanksEachClassOnceAndHoldsEachCardOrderOnce) {
  // The class key is the lower and higher rank string plus suitedness, so both card orders map to
  // one key.
  std::map<std::tuple<std::string_view, std::string_view, bool>, int> rank_of_class;
  std::set<std::tuple<std::string_view, std::string_view, bool>> orders;
  std::set<int> ranks;
  for (const StartingHandEntry& entry : StartingHandTable()) {
    // A pair cannot be suited.
    EXPECT_FALSE(entry.pocket1 == entry.pocket2 && entry.suited) << entry.pocket1;
    // A false second member means the same card order appears twice.
    EXPECT_TRUE(orders.insert({entry.pocket1, entry.pocket2, entry.suited}).second)
        << entry.pocket1 << " " << entry.pocket2;
    // Either card order names the class.
    const auto first = std::min(entry.pocket1, entry.pocket2);
    const auto second = std::max(entry.pocket1, entry.pocket2);
    // The first order inserts the rank. The reversed order finds the existing element, whose rank
    // must match.
    const auto [known, inserted] = rank_of_class.insert({{first, second, entry.suited}, entry.pocket_rank});
    EXPECT_EQ(known->second, entry.pocket_rank) << entry.pocket1 << " " << entry.pocket2;
    // Only a new class adds its rank, so two classes sharing a rank fail here.
    if (inserted) EXPECT_TRUE(ranks.insert(entry.pocket_rank).second) << entry.pocket_rank;
  }
  EXPECT_EQ(rank_of_class.size(), 169u);
  EXPECT_EQ(ranks.size(), 169u);
  // 169 distinct ranks bounded by 1 and 169 means every rank in that range is used.
  EXPECT_EQ(*ranks.begin(), 1);
  EXPECT_EQ(*ranks.rbegin(), 169);
}

}  // namespace
}  // namespace tavrin::preflop
