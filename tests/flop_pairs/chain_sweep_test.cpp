// The whole flop chain over every hand in which exactly one pocket card
// pairs a flop card: the pair-with-draws member that the cards call for must
// answer it, or the fallback when the other two flop cards pair above it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "board/cards.h"
#include "flop/flop_chain.h"
#include "sweep_share.h"

namespace tavrin::flop_pairs {
namespace {

using flop::FlopCard;
using flop::FlopCards;

constexpr int kFallbackPosition = 29;

// Notes only what tells the members apart: the count and the flush out.
class CountAndFlush : public flop::OutsWriter {
 public:
  void SetOutsCount(const std::string& value) override { count = value; }
  void SetFlushOut(const std::string& suit) override { flush = suit; }
  void SetOutEntry(int, const std::string&, const std::string&) override {}
  std::string count, flush;
};

// The chain position that must answer, worked out from the cards alone; 0
// when not exactly one pocket card pairs a flop card (trips do not count).
int ExpectedPosition(const FlopCards& cards) {
  if (cards.pocket1.rank_code == cards.pocket2.rank_code) return 0;
  const FlopCard* flop[] = {&cards.flop1, &cards.flop2, &cards.flop3};
  const auto on_flop = [&flop](const FlopCard& pocket) {
    return std::count_if(std::begin(flop), std::end(flop),
                         [&pocket](const FlopCard* card) { return card->rank_code == pocket.rank_code; });
  };
  const auto hits1 = on_flop(cards.pocket1), hits2 = on_flop(cards.pocket2);
  if (hits1 + hits2 != 1) return 0;
  const int pocket_rank = hits1 == 1 ? cards.pocket1.rank_code : cards.pocket2.rank_code;

  // The rotation that passes the paired flop card as the pair card.
  int rotation = 1;
  while (flop[rotation - 1]->rank_code != pocket_rank) ++rotation;
  const FlopCard& side1 = rotation == 2 ? *flop[0] : *flop[1];
  const FlopCard& side2 = rotation == 3 ? *flop[0] : *flop[2];

  int most_of_a_suit = 0;
  for (const std::string_view suit : board::kSuits) {
    int of_suit = 0;
    for (const FlopCard* card : {&cards.pocket1, &cards.pocket2, flop[0], flop[1], flop[2]})
      of_suit += card->suit == suit;
    most_of_a_suit = std::max(most_of_a_suit, of_suit);
  }
  const bool flush_draw = most_of_a_suit == 4;

  int member;  // 1 to 6, in chain order within the rotation
  if (pocket_rank > side1.rank_code && pocket_rank > side2.rank_code) {
    member = flush_draw ? 1 : 2;
  } else if (side1.rank_code == side2.rank_code) {
    return kFallbackPosition;
  } else if (side1.rank_code > side2.rank_code) {
    member = flush_draw ? 3 : 4;
  } else {
    member = flush_draw ? 5 : 6;
  }
  return 8 + 6 * (rotation - 1) + member;
}

std::string Describe(const FlopCards& cards) {
  std::string text;
  for (const FlopCard* card : {&cards.pocket1, &cards.pocket2, &cards.flop1, &cards.flop2, &cards.flop3})
    text += card->rank_text + card->suit.substr(0, 1) + " ";
  return text;
}

struct Tally {
  std::array<std::int64_t, 30> by_position{};
  std::int64_t hands = 0;
  std::vector<std::string> failures;
};

// Each flop is dealt in one of its six orders, varied from hand to hand so
// that every position of the chain meets its hands.
constexpr std::array<std::array<int, 3>, 6> kFlopOrders = {
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

// All pockets, Pocket1 taken in turn by the workers, with every flop of the
// other cards.
void SweepPockets(const std::vector<FlopCard>& deck, std::atomic<int>& next_pocket1, Tally& tally) {
  const int n = static_cast<int>(deck.size());
  const int share = SweepShare();
  for (int p1 = next_pocket1++ * share; p1 < n; p1 = next_pocket1++ * share) {
    for (int p2 = 0; p2 < n; ++p2) {
      if (p2 == p1) continue;
      for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
          for (int c = b + 1; c < n; ++c) {
            if (a == p1 || a == p2 || b == p1 || b == p2 || c == p1 || c == p2) continue;
            const int flop[] = {a, b, c};
            const auto& order = kFlopOrders[(p1 + p2 + a + b + c) % 6];
            const FlopCards cards{deck[p1], deck[p2], deck[flop[order[0]]], deck[flop[order[1]]],
                                  deck[flop[order[2]]]};
            const int expected = ExpectedPosition(cards);
            if (expected == 0) continue;
            CountAndFlush outs;
            const int position = flop::RunFlopChain(cards, outs).position;
            ++tally.hands;
            ++tally.by_position[position];
            // The flush-draw members stand at the odd positions.
            const bool pair_member = expected <= 26;
            const bool flush_member = pair_member && expected % 2 == 1;
            const std::string_view counts[] = {flush_member ? "20" : "11", flush_member ? "23" : "15",
                                               flush_member ? "26" : "19"};
            const bool counts_fit = !pair_member || std::find(std::begin(counts), std::end(counts),
                                                              outs.count) != std::end(counts);
            if (position != expected || outs.flush.empty() == flush_member || !counts_fit) {
              if (tally.failures.size() < 5) {
                tally.failures.push_back(Describe(cards) + "answered at " + std::to_string(position) +
                                         " with " + outs.count + " outs, expected " +
                                         std::to_string(expected));
              }
            }
          }
    }
  }
}

TEST(PairMembersInTheChain, EveryFlopWithOnePocketCardPairedGetsItsMember) {
  std::vector<FlopCard> deck;
  for (const std::string_view suit : board::kSuits) {
    for (const std::string_view rank : board::kRankTexts) {
      const auto code = static_cast<std::int16_t>(*board::RankCodeOf(rank));
      deck.push_back({std::string(rank), code, std::string(suit)});
    }
  }
  std::atomic<int> next_pocket1 = 0;
  const unsigned workers = std::max(2u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(workers);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) {
    threads.emplace_back([&, i] { SweepPockets(deck, next_pocket1, tallies[i]); });
  }
  for (std::thread& thread : threads) thread.join();

  Tally total;
  for (const Tally& tally : tallies) {
    total.hands += tally.hands;
    for (std::size_t p = 0; p < total.by_position.size(); ++p) total.by_position[p] += tally.by_position[p];
    for (const std::string& failure : tally.failures) ADD_FAILURE() << failure;
  }

  std::cout << total.hands << " hands with one pocket card paired on the flop, answered by:\n";
  const auto chain = flop::FlopAdvisorChain();
  for (std::size_t p = 1; p < total.by_position.size(); ++p) {
    if (total.by_position[p] == 0 && (p < 9 || p > 26)) continue;
    std::cout << std::setw(4) << p << " " << std::left << std::setw(52) << chain[p - 1].name << std::right
              << std::setw(10) << total.by_position[p] << "\n";
    if (p >= 9 && p <= 26) {
      EXPECT_GT(total.by_position[p], 0) << chain[p - 1].name;
    }
  }
  EXPECT_GT(total.by_position[kFallbackPosition], 0);
}

}  // namespace
}  // namespace tavrin::flop_pairs
