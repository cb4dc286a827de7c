#pragma once

#include "board/windows.h"
#include "forms/application.h"

namespace tavrin::later_streets {

// Binds the turn and river streets to the change events of their slots.
void BindTurnAndRiverStreets(const board::HandControls& hand, forms::Application& app);

}  // namespace tavrin::later_streets
