#pragma once

#include "board/windows.h"

namespace tavrin::flop {

// Binds the flop street to the change event of the third flop card: it
// empties the advice and, with a card in the slot, runs the advisor chain.
void BindFlopStreet(const board::HandControls& hand);

}  // namespace tavrin::flop
