// Every turn and every river after each flop that the flop chain answers with
// its straight-flush member or its straight member. These take minutes of
// processor time, so they run apart from the rest (make test-long).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "board/cards.h"
#include "flop/flop_chain.h"
#include "flop/outs_writers.h"
#include "later_streets/river_street.h"
#include "later_streets/sweep_checks.h"
#include "later_streets/turn_street.h"
#include "board/windows.h"
#include "shell/headless_app.h"

namespace tavrin::later_streets::testing {
namespace {

using Hand7 = std::array<Card, 7>;  // in slot order

flop::FlopCard ToFlopCard(const Card& card) {
  return {RankTextOf(card.rank), static_cast<std::int16_t>(card.rank), card.suit};
}

// Every pocket and flop, in every order, whose five ranks make a straight and
// that the named member of the chain answers. Suits are alike to the program,
// so the suits are taken in order of first use: Pocket1 is a Spade, and each
// card has a suit already used or the next one.
std::vector<std::array<Card, 5>> FlopsAnsweredBy(const std::string& member) {
  const auto chain = flop::FlopAdvisorChain();
  const auto found =
      std::find_if(chain.begin(), chain.end(), [&](const flop::ChainMember& m) { return m.name == member; });
  if (found == chain.end()) return {};
  const int position = static_cast<int>(found - chain.begin()) + 1;

  std::vector<std::array<Card, 5>> flops;
  for (int top = 204; top <= board::kAceCode; ++top) {
    std::array<int, 5> ranks{};
    for (int i = 0; i < 5; ++i) ranks[i] = top - i;
    if (top == 204) ranks[4] = board::kAceCode;
    std::sort(ranks.begin(), ranks.end());
    do {
      // The suits of the four cards after Pocket1, two bits each.
      for (int pattern = 0; pattern < 4 * 4 * 4 * 4; ++pattern) {
        std::array<int, 5> suits{};
        bool first_use_order = true;
        for (int i = 1, rest = pattern; i < 5; ++i, rest /= 4) {
          suits[i] = rest % 4;
          first_use_order =
              first_use_order && suits[i] <= *std::max_element(suits.begin(), suits.begin() + i) + 1;
        }
        if (!first_use_order) continue;
        std::array<Card, 5> cards;
        for (int i = 0; i < 5; ++i) cards[i] = {ranks[i], std::string(board::kSuits[suits[i]])};
        flop::OutsRecord outs;
        const flop::FlopCards flop_cards = {ToFlopCard(cards[0]), ToFlopCard(cards[1]), ToFlopCard(cards[2]),
                                            ToFlopCard(cards[3]), ToFlopCard(cards[4])};
        if (flop::RunFlopChain(flop_cards, outs).position == position) flops.push_back(cards);
      }
    } while (std::next_permutation(ranks.begin(), ranks.end()));
  }
  return flops;
}

// The fields that the streets read or write, other than the first five slots.
std::vector<std::string> StreetFields() {
  std::vector<std::string> names = {"txtAdvice", "txtOuts", "txtOutCard", "txtOutStraight", "txtOutFlush"};
  for (int n = 1; n <= 20; ++n) {
    names.push_back("txtHelpOut" + std::to_string(n));
    names.push_back("txtHelpGot" + std::to_string(n));
  }
  for (const char* slot : {"Turn", "River"}) {
    names.push_back(board::SlotText(slot));
    names.push_back(board::SlotSuit(slot));
    names.push_back(board::SlotRank(slot));
  }
  return names;
}

// The flop is clicked in; then the turn and the river go straight into their
// fields and the streets are called by hand, so that the hand window can be
// put back to try the next card.
class StreetBench {
 public:
  StreetBench() {
    app_.app().Run([this] { app_.app().Show("frmCards"); });
    hand_ = &app_.app().Get("frmHand");
    (*hand_)["txtTurn"].OnChange(nullptr);
    (*hand_)["txtRiver"].OnChange(nullptr);
    for (const std::string& name : StreetFields()) fields_.push_back(&(*hand_)[name]);
    reader_.emplace(*hand_);
    const auto& controls = board::HandWindowOf(app_.app());
    turn_street_.emplace(controls);
    river_street_.emplace(controls);
  }

  bool EnterFlop(const std::array<Card, 5>& cards) {
    bool entered = app_.Click("frmHand", "cmdClear");
    for (const Card& card : cards) {
      entered = entered && app_.Click("frmCards", CardButtonOf(card));
    }
    return entered;
  }

  std::vector<std::string> Save() const {
    std::vector<std::string> texts;
    for (const forms::Control* field : fields_) texts.push_back(field->text());
    return texts;
  }
  void Restore(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i]->text() != texts[i]) fields_[i]->SetText(texts[i]);
    }
  }

  // Each places the card as the card list does, then answers it, returning
  // the answering step.
  const char* Turn(const Card& card) {
    Place("Turn", card);
    return turn_street_->Answer();
  }
  const char* River(const Card& card) {
    Place("River", card);
    return river_street_->Answer();
  }

  const HandReader& reader() const { return *reader_; }

 private:
  void Place(const char* slot, const Card& card) {
    (*hand_)[board::SlotSuit(slot)].SetText(card.suit);
    (*hand_)[board::SlotText(slot)].SetText(RankTextOf(card.rank));
  }

  shell::HeadlessApp app_;
  forms::Form* hand_ = nullptr;
  std::vector<forms::Control*> fields_;
  std::optional<HandReader> reader_;
  std::optional<TurnStreet> turn_street_;
  std::optional<RiverStreet> river_street_;
};

struct Tally {
  std::int64_t turns = 0;
  std::int64_t rivers = 0;
  FailureLog failures;
  AnswerCounts turn_steps;
  AnswerCounts river_steps;

  void Merge(const Tally& other) {
    turns += other.turns;
    rivers += other.rivers;
    failures.Merge(other.failures);
    for (const auto& [step, count] : other.turn_steps) turn_steps[step] += count;
    for (const auto& [step, count] : other.river_steps) river_steps[step] += count;
  }
};

void SweepFlop(StreetBench& bench, const std::array<Card, 5>& flop, Tally& tally) {
  Hand7 hand;
  std::copy(flop.begin(), flop.end(), hand.begin());
  if (!bench.EnterFlop(flop)) {
    tally.failures.Add("a flop card cannot be clicked", [&] { return DescribeCards(flop); });
    return;
  }
  const StreetResult flop_fields = bench.reader().Read();
  const std::vector<std::string> after_flop = bench.Save();
  std::vector<Card> unseen;
  for (std::string_view suit : board::kSuits) {
    for (int rank = board::kTwoCode; rank <= board::kAceCode; ++rank) {
      const Card card{rank, std::string(suit)};
      if (std::find(flop.begin(), flop.end(), card) == flop.end()) unseen.push_back(card);
    }
  }

  for (const Card& turn_card : unseen) {
    hand[5] = turn_card;
    const std::span<const Card> six(hand.data(), 6);
    bench.Restore(after_flop);
    const char* turn_step = bench.Turn(turn_card);
    const StreetResult turn = bench.reader().Read();
    ++tally.turns;
    Count(tally.turn_steps, turn_step ? turn_step : "none");
    auto fail = [&](Street street, const std::string& advice, const std::string& fault,
                    const std::string& river) {
      if (fault.empty()) return;
      tally.failures.Add(FailureKind(street, advice, fault), [&] {
        return DescribeHand(street == Street::kTurn ? six : hand, fault, flop_fields, turn, river);
      });
    };
    fail(Street::kTurn, turn.advice, turn_step ? "" : "no step answered", "");
    fail(Street::kTurn, turn.advice, CheckAnswer(six, Street::kTurn, turn.advice), "");
    fail(Street::kTurn, turn.advice, CheckTurnMemory(six, turn), "");
    fail(Street::kTurn, turn.advice, CheckNothingMissed(six, Street::kTurn, flop_fields, turn.advice), "");

    const std::vector<std::string> after_turn = bench.Save();
    for (const Card& river_card : unseen) {
      if (river_card == turn_card) continue;
      hand[6] = river_card;
      bench.Restore(after_turn);
      const char* river_step = bench.River(river_card);
      const std::string& river = bench.reader().Advice();
      ++tally.rivers;
      Count(tally.river_steps, river_step ? river_step : "none");
      fail(Street::kRiver, river, river_step ? "" : "no step answered", river);
      fail(Street::kRiver, river, CheckAnswer(hand, Street::kRiver, river), river);
      fail(Street::kRiver, river, CheckNothingMissed(hand, Street::kRiver, turn, river), river);
    }
  }
}

// The flops are shared among threads, each with a program of its own.
Tally SweepFlops(const std::vector<std::array<Card, 5>>& flops) {
  Tally total;
  std::mutex total_lock;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    StreetBench bench;
    Tally mine;
    for (std::size_t i = next++; i < flops.size(); i = next++) SweepFlop(bench, flops[i], mine);
    std::lock_guard lock(total_lock);
    total.Merge(mine);
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  return total;
}

void SweepAfterMember(const std::string& member) {
  const std::vector<std::array<Card, 5>> flops = FlopsAnsweredBy(member);
  ASSERT_FALSE(flops.empty()) << member;
  const Tally tally = SweepFlops(flops);
  std::cout << flops.size() << " flops answered by " << member << ", " << tally.turns << " turns, "
            << tally.rivers << " rivers\n";
  PrintCounts(std::cout, "turn steps", tally.turn_steps);
  PrintCounts(std::cout, "river steps", tally.river_steps);
  EXPECT_EQ(tally.failures.total(), 0);
  for (const std::string& report : tally.failures.Reports()) ADD_FAILURE() << report;
}

TEST(LongSweep, EveryTurnAndRiverAfterAFlopStraightFlush) { SweepAfterMember("AdviseFlopStraightFlush"); }

TEST(LongSweep, EveryTurnAndRiverAfterAFlopStraight) { SweepAfterMember("AdviseFlopStraight"); }

}  // namespace
}  // namespace tavrin::later_streets::testing
