#include "flop/flop_street.h"

#include <optional>
#include <string_view>

#include "board/cards.h"
#include "board/windows.h"
#include "flop/flop_chain.h"
#include "flop/outs_writers.h"
#include "forms/number.h"

namespace tavrin::flop {
namespace {

std::optional<FlopCard> ReadCard(const forms::Form& hand, std::string_view slot) {
  auto code = forms::ParseInt16(hand[board::SlotRank(slot)].text());
  if (!code) return std::nullopt;
  return FlopCard{hand[board::SlotText(slot)].text(), static_cast<std::int16_t>(*code),
                  hand[board::SlotSuit(slot)].text()};
}

// The five cards as the hand window holds them, in the first rotation; nothing
// when a rank code field does not hold a number.
std::optional<FlopCards> ReadFlopCards(const forms::Form& hand) {
  auto pocket1 = ReadCard(hand, "Pocket1");
  auto pocket2 = ReadCard(hand, "Pocket2");
  auto flop1 = ReadCard(hand, "Flop1");
  auto flop2 = ReadCard(hand, "Flop2");
  auto flop3 = ReadCard(hand, "Flop3");
  if (!pocket1 || !pocket2 || !flop1 || !flop2 || !flop3) return std::nullopt;
  return FlopCards{*pocket1, *pocket2, *flop1, *flop2, *flop3};
}

}  // namespace

void BindFlopStreet(forms::Form& hand, forms::Application& app) {
  hand["txtFlop3"].OnChange([&app, &hand] {
    hand["txtAdvice"].SetText("");
    board::StoreRankCode(app, "Flop3");
    // Back and Clear empty the slot while the other fields still hold the
    // old hand: then nothing is read.
    if (hand["txtFlop3"].text().empty()) return;
    auto cards = ReadFlopCards(hand);
    if (!cards) return;
    HandOutsWriter outs(hand);
    hand["txtAdvice"].SetText(RunFlopChain(*cards, outs).advice);
  });
}

}  // namespace tavrin::flop
