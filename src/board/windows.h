#pragma once

#include <memory>
#include <string>

#include "forms/application.h"

namespace tavrin::board {

inline constexpr const char* kHandWindow = "frmHand";
inline constexpr const char* kCardList = "frmCards";

// The main hand window in its design state, with the board's own handlers:
// every slot stores its rank code, Back and Clear. Streets bind their slot
// handlers on top.
std::unique_ptr<forms::Form> CreateHandWindow(forms::Application& app);

// The card list in its design state, with its load event, the player count
// and the 52 card buttons.
std::unique_ptr<forms::Form> CreateCardList(forms::Application& app);

// Writes the slot's rank code for one of the thirteen rank texts; any other
// text writes nothing.
void StoreRankCode(forms::Application& app, const std::string& slot);

// Puts the card into the first free slot, then disables its button.
void PlaceCard(forms::Application& app, const std::string& rank_text, const std::string& suit);

// Takes back the last card, or every card from the third flop card on.
void Back(forms::Application& app);

// Starts a new hand, keeping the player count.
void Clear(forms::Application& app);

}  // namespace tavrin::board
