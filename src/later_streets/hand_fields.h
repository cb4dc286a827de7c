#pragma once

#include <array>

#include "forms/form.h"

namespace tavrin::later_streets {

// The hand window's fields that the turn and the river use, found once when
// the window is created: the streets then never look a field up by name.
struct HandFields {
  struct Slot {
    forms::Control* rank_text;
    forms::Control* suit;
    forms::Control* rank_code;
  };

  explicit HandFields(forms::Form& hand);

  std::array<Slot, 7> slots;  // in slot order, Pocket1 to River
  forms::Control& advice;
  forms::Control& flush_out;
  std::array<forms::Control*, 21> outs;    // [n] is out entry n's out; [0] unused
  std::array<forms::Control*, 21> labels;  // [n] is out entry n's label; [0] unused
};

inline constexpr std::size_t kTurnSlot = 5;
inline constexpr std::size_t kRiverSlot = 6;

// Writes the slot's rank code for one of the thirteen rank texts; any other
// text writes nothing.
void StoreSlotRankCode(const HandFields::Slot& slot);

}  // namespace tavrin::later_streets
