// The pair-with-draws members as the flop chain runs them, positions 9 to 26:
// the same five cards must get the same advice whichever order the three
// flop cards were clicked in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "flop_pairs/pair_advisors.h"

namespace tavrin::flop_pairs {
namespace {

using flop::FlopAdvisor;
using flop::FlopCard;
using flop::FlopCards;

// In chain order within each rotation.
constexpr std::array<FlopAdvisor, 18> kMembers = {
    AdviseFlopTopPairFlushDrawRotation1,
    AdviseFlopTopPairNoFlushDrawRotation1,
    AdviseFlopLowerPairFlushDrawSide1HighRotation1,
    AdviseFlopLowerPairNoFlushDrawSide1HighRotation1,
    AdviseFlopLowerPairFlushDrawSide2HighRotation1,
    AdviseFlopLowerPairNoFlushDrawSide2HighRotation1,
    AdviseFlopTopPairFlushDrawRotation2,
    AdviseFlopTopPairNoFlushDrawRotation2,
    AdviseFlopLowerPairFlushDrawSide1HighRotation2,
    AdviseFlopLowerPairNoFlushDrawSide1HighRotation2,
    AdviseFlopLowerPairFlushDrawSide2HighRotation2,
    AdviseFlopLowerPairNoFlushDrawSide2HighRotation2,
    AdviseFlopTopPairFlushDrawRotation3,
    AdviseFlopTopPairNoFlushDrawRotation3,
    AdviseFlopLowerPairFlushDrawSide1HighRotation3,
    AdviseFlopLowerPairNoFlushDrawSide1HighRotation3,
    AdviseFlopLowerPairFlushDrawSide2HighRotation3,
    AdviseFlopLowerPairNoFlushDrawSide2HighRotation3,
};
constexpr int kFirstPosition = 9;

// The outs as the later streets would find them, kept without building a
// log, since the sweep runs the chain some ten million times.
struct OutsRecord {
  std::string count, flush;
  std::array<std::string, 21> out, labels;
};

struct RecordWriter : flop::OutsWriter {
  void SetOutsCount(const std::string& value) override { record.count = value; }
  void SetFlushOut(const std::string& suit) override { record.flush = suit; }
  void SetOutEntry(int n, const std::string& value, const std::string& label) override {
    record.out[n] = value;
    record.labels[n] = label;
  }
  void Clear() {
    record.count.clear();
    record.flush.clear();
    for (std::string& text : record.out) text.clear();
    for (std::string& text : record.labels) text.clear();
  }
  OutsRecord record;
};

struct ChainRun {
  int position = 0;  // 0: no member answered
  std::string advice;
  RecordWriter outs;
};

// Positions 9 to 26 on the flop as clicked: the first member that answers,
// each called with the cards in its rotation.
void RunPairMembers(const FlopCard& pocket1, const FlopCard& pocket2, const FlopCard& flop1,
                    const FlopCard& flop2, const FlopCard& flop3, ChainRun& run) {
  const FlopCards rotations[] = {{pocket1, pocket2, flop1, flop2, flop3},
                                 {pocket1, pocket2, flop2, flop1, flop3},
                                 {pocket1, pocket2, flop3, flop2, flop1}};
  run.position = 0;
  run.outs.Clear();
  for (int i = 0; i < static_cast<int>(kMembers.size()); ++i) {
    run.advice = kMembers[i](rotations[i / 6], run.outs);
    if (!run.advice.empty()) {
      run.position = kFirstPosition + i;
      return;
    }
  }
}

// Entries 3 and 4 hold the side cards by slot, so they may trade places
// between orders; everything else must be equal.
bool SameOutsButSideSlots(const OutsRecord& a, const OutsRecord& b) {
  for (int n = 0; n < 21; ++n) {
    if (a.labels[n] != b.labels[n]) return false;
    if (n != 3 && n != 4 && a.out[n] != b.out[n]) return false;
  }
  const bool same_slots = a.out[3] == b.out[3] && a.out[4] == b.out[4];
  const bool swapped_slots = a.out[3] == b.out[4] && a.out[4] == b.out[3];
  return a.count == b.count && a.flush == b.flush && (same_slots || swapped_slots);
}

std::string Describe(const FlopCard* cards[5]) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += cards[i]->rank_text + cards[i]->suit.substr(0, 1) + " ";
  return text;
}

constexpr const char* kSuits[] = {"Spade", "Heart", "Diamond", "Club"};

// Card i of the deck: suit i / 13, rank code 201 + i % 13.
std::vector<FlopCard> Deck() {
  static constexpr const char* kRankTexts[] = {"2", "3", "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
  std::vector<FlopCard> deck;
  for (const char* suit : kSuits)
    for (int code = 201; code <= 213; ++code)
      deck.push_back({kRankTexts[code - 201], static_cast<std::int16_t>(code), suit});
  return deck;
}

// The members only compare suits with each other, so renaming the suits
// that no pocket card holds gives the same advice: of the flops that such a
// renaming turns into each other only the smallest is dealt.
bool IsSmallestUnderSuitRenaming(std::array<int, 3> flop, bool suited_pockets) {
  std::array<int, 4> rename = {0, 1, 2, 3};
  const auto first_free = rename.begin() + (suited_pockets ? 1 : 2);
  while (std::next_permutation(first_free, rename.end())) {
    std::array<int, 3> renamed;
    for (int i = 0; i < 3; ++i) renamed[i] = rename[flop[i] / 13] * 13 + flop[i] % 13;
    std::sort(renamed.begin(), renamed.end());
    if (renamed < flop) return false;
  }
  return true;
}

// Every hand up to the naming of the suits: Pocket1 a spade, Pocket2 a spade
// or a heart, any flop. One case per rank of Pocket1.
class PairMembersSixOrders : public ::testing::TestWithParam<int> {};

TEST_P(PairMembersSixOrders, EveryFlopOrderGetsTheSameAdvice) {
  const std::vector<FlopCard> deck = Deck();
  const int first = GetParam();
  std::array<long, kMembers.size()> answers_by_position{};
  long hands = 0;
  ChainRun reference, run;
  for (int second = 0; second < 26; ++second) {
    if (second == first) continue;
    const FlopCard& pocket1 = deck[first];
    const FlopCard& pocket2 = deck[second];
    const auto pairs_a_pocket_card = [&](int card) {
      return deck[card].rank_code == pocket1.rank_code || deck[card].rank_code == pocket2.rank_code;
    };
    for (int a = 0; a < 52; ++a)
      for (int b = a + 1; b < 52; ++b)
        for (int c = b + 1; c < 52; ++c) {
          if (a == first || a == second || b == first || b == second || c == first || c == second) continue;
          // Without a pocket card's rank on the flop no member can answer.
          if (!pairs_a_pocket_card(a) && !pairs_a_pocket_card(b) && !pairs_a_pocket_card(c)) continue;
          if (!IsSmallestUnderSuitRenaming({a, b, c}, second < 13)) continue;
          std::array<int, 3> order = {a, b, c};
          RunPairMembers(pocket1, pocket2, deck[a], deck[b], deck[c], reference);
          if (reference.position != 0) ++hands;
          do {
            const FlopCard* dealt[5] = {&pocket1, &pocket2, &deck[order[0]], &deck[order[1]],
                                        &deck[order[2]]};
            RunPairMembers(pocket1, pocket2, *dealt[2], *dealt[3], *dealt[4], run);
            ASSERT_EQ(run.position != 0, reference.position != 0) << Describe(dealt);
            if (run.position == 0) continue;
            ++answers_by_position[run.position - kFirstPosition];
            ASSERT_EQ(run.advice, reference.advice) << Describe(dealt);
            ASSERT_TRUE(SameOutsButSideSlots(run.outs.record, reference.outs.record)) << Describe(dealt);
          } while (std::next_permutation(order.begin(), order.end()));
        }
  }
  std::cout << "hands answered: " << hands << "; answers in six orders by position:";
  for (std::size_t i = 0; i < answers_by_position.size(); ++i) {
    std::cout << " " << kFirstPosition + i << ":" << answers_by_position[i];
  }
  std::cout << "\n";
  EXPECT_GT(hands, 0);
}

INSTANTIATE_TEST_SUITE_P(ByPocket1Rank, PairMembersSixOrders, ::testing::Range(0, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                           const std::string rank = Deck()[info.param].rank_text;
                           return rank == "10" ? std::string("Ten") : rank;
                         });

}  // namespace
}  // namespace tavrin::flop_pairs
