#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "board/cards.h"
#include "flop/flop_chain.h"

namespace tavrin::bench {

// Keeps nothing, so that only the chain is measured.
class DroppedOuts : public flop::OutsWriter {
 public:
  void SetOutsCount(const std::string&) override {}
  void SetFlushOut(const std::string&) override {}
  void SetOutEntry(int, const std::string&, const std::string&) override {}
};

// Out of line, so that the instruction count finds it by name.
[[gnu::noinline]] std::size_t AdviseOneHand(const flop::FlopCards& cards, flop::OutsWriter& outs) {
  return flop::RunFlopChain(cards, outs).advice.size();
}

namespace {

constexpr std::size_t kHands = 1000;

// The same hands on every run: five distinct cards of a shuffled deck each,
// dealt in the order a player sees them.
std::vector<flop::FlopHand> FixedHands() {
  std::vector<flop::FlopCard> deck;
  for (std::string_view suit : board::kSuits) {
    for (std::string_view rank : board::kRankTexts) {
      const auto code = static_cast<std::int16_t>(*board::RankCodeOf(rank));
      deck.push_back({std::string(rank), code, std::string(suit)});
    }
  }
  std::mt19937 engine(20240611);
  std::vector<flop::FlopHand> hands;
  std::vector<std::size_t> order(deck.size());
  while (hands.size() < kHands) {
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i < 5; ++i) std::swap(order[i], order[i + engine() % (order.size() - i)]);
    hands.push_back({deck[order[0]], deck[order[1]], deck[order[2]], deck[order[3]], deck[order[4]]});
  }
  return hands;
}

void FlopChain(benchmark::State& state) {
  const std::vector<flop::FlopHand> hands = FixedHands();
  DroppedOuts outs;
  for (auto _ : state) {
    std::size_t advice = 0;
    for (const flop::FlopHand& hand : hands) advice += AdviseOneHand(hand, outs);
    benchmark::DoNotOptimize(advice);
  }
  state.counters["per_hand"] =
      benchmark::Counter(kHands, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(FlopChain);

}  // namespace
}  // namespace tavrin::bench

BENCHMARK_MAIN();
