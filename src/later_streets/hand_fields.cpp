/*
 * Finds every field once; operator[] throws std::out_of_range when the design lacks one.
 */
#include "later_streets/hand_fields.h"

#include <string>

#include "board/cards.h"
#include "flop/outs_writers.h"

namespace tavrin::later_streets {

HandFields::HandFields(forms::Form& hand)
    : advice(hand["txtAdvice"]), flush_out(hand[flop::kFlushOutField]), outs{}, labels{} {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto slot = board::kSlotOrder[i];
    slots[i] = {&hand[board::SlotText(slot)], &hand[board::SlotSuit(slot)], &hand[board::SlotRank(slot)]};
  }
  // Entries 1 to 20 are filled; entry 0 of each array stays null from the outs{} and labels{}
  // initialisers.
  for (int n = 1; n <= 20; ++n) {
    outs[n] = &hand[flop::OutField(n)];
    labels[n] = &hand[flop::LabelField(n)];
  }
}

void StoreSlotRankCode(const HandFields::Slot& slot) {
  // SetText also runs the code field's change handler.
  if (auto code = board::RankCodeOf(slot.rank_text->text())) slot.rank_code->SetText(std::to_string(*code));
}

}  // namespace tavrin::later_streets
