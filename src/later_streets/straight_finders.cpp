#include "later_streets/straight_finders.h"

#include <algorithm>

#include "board/cards.h"
#include "flop/handover_texts.h"
#include "flop/straight_tests.h"
#include "forms/number.h"
#include "later_streets/later_texts.h"

namespace tavrin::later_streets {
namespace {

using board::kAceCode;
using board::kTwoCode;

using board::kRiver;
using board::kTurn;

// The cards that join the turn card in each set the draw finder examines: at
// least one pocket card, never the three flop cards alone.
constexpr std::array<std::array<std::size_t, 3>, 9> kTurnCombinations = {{
    {0, 1, 2},
    {0, 1, 3},
    {0, 1, 4},
    {0, 2, 3},
    {0, 2, 4},
    {0, 3, 4},
    {1, 2, 3},
    {1, 2, 4},
    {1, 3, 4},
}};

// The cards that join the river card in each five-card set the river finders
// examine, in the order they examine them.
constexpr std::array<std::array<std::size_t, 4>, 15> kRiverCombinations = {{
    {0, 1, 2, 3},
    {0, 1, 2, 4},
    {0, 1, 3, 4},
    {0, 2, 3, 4},
    {1, 2, 3, 4},
    {0, 1, 2, 5},
    {0, 1, 3, 5},
    {0, 2, 3, 5},
    {1, 2, 3, 5},
    {0, 1, 4, 5},
    {0, 2, 4, 5},
    {1, 2, 4, 5},
    {0, 3, 4, 5},
    {1, 3, 4, 5},
    {2, 3, 4, 5},
}};

std::array<std::int16_t, 5> RiverCombinationCodes(const RiverCards& cards,
                                                  const std::array<std::size_t, 4>& others) {
  return {cards.cards[others[0]].rank_code, cards.cards[others[1]].rank_code,
          cards.cards[others[2]].rank_code, cards.cards[others[3]].rank_code, cards.cards[kRiver].rank_code};
}

bool HoldsAce(const std::array<std::int16_t, 5>& codes) {
  return std::find(codes.begin(), codes.end(), kAceCode) != codes.end();
}

bool RepeatsCode(std::array<std::int16_t, 5> codes) {
  std::sort(codes.begin(), codes.end());
  return std::adjacent_find(codes.begin(), codes.end()) != codes.end();
}

// Exactly the river card and the four others of the set carry the suit.
bool OnlySetCarriesSuit(const RiverCards& cards, const std::array<std::size_t, 4>& others) {
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    const bool in_set = i == kRiver || std::find(others.begin(), others.end(), i) != others.end();
    if ((cards.cards[i].suit == cards.flush_out) != in_set) return false;
  }
  return true;
}

}  // namespace

std::string AdviseTurnOpenEndedDraw(const TurnCards& cards, OutsMemory& memory) {
  if (cards[0].rank_text == cards[1].rank_text) return "";
  for (const auto& others : kTurnCombinations) {
    const std::array<const flop::FlopCard*, 4> set = {&cards[others[0]], &cards[others[1]], &cards[others[2]],
                                                      &cards[kTurn]};
    bool repeated_rank = false;
    for (std::size_t i = 0; i < set.size(); ++i) {
      for (std::size_t j = i + 1; j < set.size(); ++j)
        repeated_rank |= set[i]->rank_text == set[j]->rank_text;
    }
    if (repeated_rank) continue;
    const auto ends =
        flop::DrawAverageTest({set[0]->rank_code, set[1]->rank_code, set[2]->rank_code, set[3]->rank_code});
    if (!ends) continue;
    const bool from_two = ends->bottom == kTwoCode;
    memory.SetOut(flop::kStraightOut, std::to_string(ends->top + 1));
    memory.SetLabel(flop::kStraightOut, std::string(flop::kLabelStraight));
    memory.SetOut(flop::kSecondStraightOut, std::to_string(from_two ? kAceCode : ends->bottom - 1));
    memory.SetLabel(flop::kSecondStraightOut,
                    std::string(from_two ? flop::kLabelBabyStraight : flop::kLabelStraight));
    return kTurnDrawText;
  }
  return "";
}

std::string AdviseTurnStraight(const TurnCards& cards, OutsMemory& memory) {
  // A card below the Ace on either out makes an ordinary straight, and that
  // text wins; the baby straight is told only when the Ace alone matched.
  bool straight = false;
  bool baby_straight = false;
  for (const flop::FlopCard& card : cards) {
    const int code = card.rank_code;
    // Each out is read anew: a climbed out 10 meets the cards after this one.
    if (forms::ParseInt16(memory.Out(flop::kStraightOut)) == code) {
      straight = true;
      const bool ace = code >= kAceCode;
      memory.SetOut(flop::kStraightOut, ace ? kSpentOut : std::to_string(code + 1));
      memory.SetLabel(flop::kStraightOut, ace ? "" : std::string(flop::kLabelHigherStraight));
    }
    if (forms::ParseInt16(memory.Out(flop::kSecondStraightOut)) == code) {
      (code >= kAceCode ? baby_straight : straight) = true;
      memory.SetOut(flop::kSecondStraightOut, kSpentOut);
      memory.SetLabel(flop::kSecondStraightOut, "");
    }
  }
  if (straight) return kTurnStraightHitText;
  if (baby_straight) return kTurnBabyStraightHitText;
  return "";
}

std::int16_t GetUpperStraightOut(const TurnRankCodes& codes) {
  return static_cast<std::int16_t>(*std::max_element(codes.begin(), codes.end()) + 1);
}

std::int16_t GetLowerStraightOut(const TurnRankCodes& codes) {
  return static_cast<std::int16_t>(*std::min_element(codes.begin(), codes.end()) - 1);
}

std::string AdviseRiverStraight(const RiverCards& cards) {
  if (cards.pocket1_rank == cards.pocket2_rank) return "";
  for (const auto& others : kRiverCombinations) {
    const auto codes = RiverCombinationCodes(cards, others);
    if (RepeatsCode(codes)) continue;
    const flop::StraightShape shape = flop::StraightAverageTest(codes);
    if (shape == flop::StraightShape::Ordinary) return kRiverStraightText;
    if (shape == flop::StraightShape::Wheel && HoldsAce(codes)) return kRiverBabyStraightText;
  }
  return "";
}

std::string AdviseRiverStraightFlush(const RiverCards& cards) {
  // The suit rule lets at most one set through, so passing a set over and
  // ending the search come to the same.
  for (const auto& others : kRiverCombinations) {
    if (!OnlySetCarriesSuit(cards, others)) continue;
    if (cards.pocket1_rank == cards.pocket2_rank) continue;
    const auto codes = RiverCombinationCodes(cards, others);
    const flop::StraightShape shape = flop::StraightAverageTest(codes);
    if (shape == flop::StraightShape::Ordinary) return kRiverStraightFlushText;
    if (shape == flop::StraightShape::Wheel && HoldsAce(codes)) return kRiverBabyStraightFlushText;
  }
  return "";
}

}  // namespace tavrin::later_streets
