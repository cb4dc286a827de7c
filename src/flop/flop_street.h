#pragma once

#include <optional>
#include <string_view>

#include "flop/flop_cards.h"
#include "forms/application.h"

namespace tavrin::flop {

// A slot's card as plain copies of its fields; nothing when its rank code
// field does not hold a number.
std::optional<FlopCard> ReadSlotCard(const forms::Form& hand, std::string_view slot);

// Binds the flop street to the change event of the third flop card: it
// empties the advice and, with a card in the slot, runs the advisor chain.
void BindFlopStreet(forms::Form& hand, forms::Application& app);

}  // namespace tavrin::flop
