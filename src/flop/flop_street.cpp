#include "flop/flop_street.h"

#include <optional>

#include "board/cards.h"
#include "flop/flop_chain.h"
#include "flop/outs_writers.h"
#include "forms/number.h"

namespace tavrin::flop {
namespace {

// A slot's card as plain copies of its fields; nothing when its rank code
// field does not hold a number.
std::optional<FlopCard> ReadCard(const board::SlotControls& slot) {
  auto code = forms::ParseInt16(slot.rank.text());
  if (!code) return std::nullopt;
  return FlopCard{slot.text.text(), static_cast<std::int16_t>(*code), slot.suit.text()};
}

// The five cards as the hand window holds them, in the first rotation; nothing
// when a rank code field does not hold a number.
std::optional<FlopHand> ReadFlopCards(const board::HandControls& hand) {
  auto pocket1 = ReadCard(hand.slots[board::kPocket1]);
  auto pocket2 = ReadCard(hand.slots[board::kPocket2]);
  auto flop1 = ReadCard(hand.slots[board::kFlop1]);
  auto flop2 = ReadCard(hand.slots[board::kFlop2]);
  auto flop3 = ReadCard(hand.slots[board::kFlop3]);
  if (!pocket1 || !pocket2 || !flop1 || !flop2 || !flop3) return std::nullopt;
  return FlopHand{*pocket1, *pocket2, *flop1, *flop2, *flop3};
}

}  // namespace

void BindFlopStreet(const board::HandControls& hand) {
  const board::SlotControls& flop3 = hand.slots[board::kFlop3];
  flop3.text.OnChange([&hand, &flop3] {
    hand.advice.SetText("");
    board::StoreRankCode(flop3);
    // Back and Clear empty the slot while the other fields still hold the
    // old hand: then nothing is read.
    if (flop3.text.text().empty()) return;
    auto cards = ReadFlopCards(hand);
    if (!cards) return;
    HandOutsWriter outs(hand.outs);
    hand.advice.SetText(RunFlopChain(*cards, outs).advice);
  });
}

}  // namespace tavrin::flop
