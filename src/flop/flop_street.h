#pragma once

#include <optional>

#include "flop/flop_cards.h"
#include "forms/application.h"

namespace tavrin::flop {

// Binds the flop street to the change event of the third flop card: it
// empties the advice and, with a card in the slot, runs the advisor chain.
void BindFlopStreet(forms::Form& hand, forms::Application& app);

// The five cards as the hand window holds them, in the first rotation; nothing
// when a rank code field does not hold a number.
std::optional<FlopCards> ReadFlopCards(const forms::Form& hand);

}  // namespace tavrin::flop
