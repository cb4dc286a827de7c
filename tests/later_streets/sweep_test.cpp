// Fixed-seed random deals played through the whole program as a player
// enters them: after the turn and after the river, the answer and the memory
// the turn leaves must be true of the cards, and the closing answer may come
// only when the new card hit no out and made nothing the street looks for.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "board/cards.h"
#include "shell/headless_app.h"
#include "sweep_checks.h"
#include "sweep_share.h"

namespace tavrin::later_streets::testing {
namespace {

using Deal = std::array<Card, 7>;  // in slot order

// The same deals on every run and every platform: a generator of our own,
// since the standard distributions differ between libraries.
class DealSource {
 public:
  explicit DealSource(std::uint64_t seed) : state_(seed) {
    for (std::string_view suit : board::kSuits) {
      for (std::string_view rank : board::kRankTexts) {
        deck_.push_back({*board::RankCodeOf(rank), std::string(suit)});
      }
    }
  }

  Deal Next() {
    Deal deal;
    for (std::size_t i = 0; i < deal.size(); ++i) {
      const std::size_t pick = i + static_cast<std::size_t>(NextNumber() % (deck_.size() - i));
      std::swap(deck_[i], deck_[pick]);
      deal[i] = deck_[i];
    }
    return deal;
  }

 private:
  std::uint64_t NextNumber() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
  std::vector<Card> deck_;
};

// Both main windows open, as Continue leaves them; cards go in by clicks.
class Player {
 public:
  Player() {
    app_.app().Run([this] { app_.app().Show("frmCards"); });
    reader_.emplace(app_.app().Get("frmHand"));
  }

  bool Clear() { return app_.Click("frmHand", "cmdClear"); }
  bool Enter(const Card& card) { return app_.Click("frmCards", CardButtonOf(card)); }
  StreetResult Read() const { return reader_->Read(); }
  const std::string& Advice() const { return reader_->Advice(); }

 private:
  shell::HeadlessApp app_;
  std::optional<HandReader> reader_;
};

struct Tally {
  std::int64_t deals = 0;
  FailureLog failures;
  AnswerCounts turn_answers;
  AnswerCounts river_answers;
};

// Plays the deal again, noting every street's advice and memory.
std::string Replay(Player& player, const Deal& deal, const std::string& fault) {
  player.Clear();
  for (std::size_t i = 0; i < 5; ++i) player.Enter(deal[i]);
  const StreetResult flop = player.Read();
  player.Enter(deal[5]);
  const StreetResult turn = player.Read();
  player.Enter(deal[6]);
  return DescribeHand(deal, fault, flop, turn, player.Advice());
}

// Plays the deal, noting each street's answer; the kinds of failure found,
// each with its fault.
std::vector<std::pair<std::string, std::string>> PlayAndCheck(Player& player, const Deal& deal,
                                                              Tally& tally) {
  std::vector<std::pair<std::string, std::string>> failures;
  auto fail = [&](Street street, const std::string& advice, const std::string& fault) {
    if (!fault.empty()) failures.emplace_back(FailureKind(street, advice, fault), fault);
  };
  if (!player.Clear()) return {{"Clear cannot be clicked", ""}};
  StreetResult flop;
  StreetResult turn;
  for (std::size_t i = 0; i < deal.size(); ++i) {
    if (i == 5) flop = player.Read();
    if (i == 6) {  // the turn is in
      const std::span<const Card> six(deal.data(), 6);
      turn = player.Read();
      Count(tally.turn_answers, AnswerKind(turn.advice));
      fail(Street::kTurn, turn.advice, CheckAnswer(six, Street::kTurn, turn.advice));
      fail(Street::kTurn, turn.advice, CheckTurnMemory(six, turn));
      fail(Street::kTurn, turn.advice, CheckNothingMissed(six, Street::kTurn, flop, turn.advice));
    }
    if (!player.Enter(deal[i])) return {{"a card cannot be clicked", ""}};
  }
  const std::string& river = player.Advice();
  Count(tally.river_answers, AnswerKind(river));
  fail(Street::kRiver, river, CheckAnswer(deal, Street::kRiver, river));
  fail(Street::kRiver, river, CheckNothingMissed(deal, Street::kRiver, turn, river));
  return failures;
}

void Play(Player& player, const Deal& deal, Tally& tally) {
  ++tally.deals;
  for (const auto& failure : PlayAndCheck(player, deal, tally)) {
    const std::string& fault = failure.second;
    tally.failures.Add(failure.first, [&] { return Replay(player, deal, fault); });
  }
}

// Each part deals its own hands, so that CTest can run the parts side by side.
class RandomDeals : public ::testing::TestWithParam<std::uint64_t> {};

constexpr std::int64_t kDealsPerPart = 500'000;

TEST_P(RandomDeals, EveryAnswerIsTrueOfTheCards) {
  DealSource source(GetParam());
  Player player;
  Tally tally;
  const std::int64_t deals = kDealsPerPart / SweepShare();
  for (std::int64_t i = 0; i < deals; ++i) Play(player, source.Next(), tally);
  std::cout << tally.deals << " deals\n";
  PrintCounts(std::cout, "turn answers", tally.turn_answers);
  PrintCounts(std::cout, "river answers", tally.river_answers);
  EXPECT_EQ(tally.failures.total(), 0);
  for (const std::string& report : tally.failures.Reports()) ADD_FAILURE() << report;
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomDeals, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace tavrin::later_streets::testing
