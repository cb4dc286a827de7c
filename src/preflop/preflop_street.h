#pragma once

#include "board/windows.h"
#include "forms/application.h"

namespace tavrin::preflop {

// Binds the pre-flop street to the change event of the second pocket card,
// in place of the board's own handler, and the face band to the change event
// of the pocket rank.
void BindPreFlopStreet(const board::HandControls& hand, forms::Application& app);

}  // namespace tavrin::preflop
