/*
 * Keeps the outs memory's values together with an ordered log of each write, and reads that memory
 * to match turn and river cards against outs stored on earlier streets.
 */
#include "later_streets/outs_memory.h"

#include <algorithm>

#include "flop/handover_texts.h"
#include "flop/outs_writers.h"

namespace tavrin::later_streets {

void OutsMemoryRecord::SetOut(int n, const std::string& out) {
  outs_.at(n) = out;
  writes_.emplace_back(flop::OutField(n), out);
}

void OutsMemoryRecord::SetLabel(int n, const std::string& label) {
  labels_.at(n) = label;
  writes_.emplace_back(flop::LabelField(n), label);
}

void OutsMemoryRecord::SetFlushOut(const std::string& suit) {
  flush_out_ = suit;
  writes_.emplace_back(flop::kFlushOutField, suit);
}

int HitRankOut(const OutsMemory& memory, std::string_view label, const std::string& rank_text) {
  // Searches only entries 1 to 4, needs both the label and the out text to match, and returns the
  // first such entry; no match gives 0.
  for (int n = 1; n <= 4; ++n) {
    if (memory.Label(n) == label && memory.Out(n) == rank_text) return n;
  }
  return 0;
}

bool HitsStraightOut(const OutsMemory& memory, int n, const std::string& rank_code, const std::string& suit,
                     const std::string& pocket1_suit) {
  if (memory.Out(n) != rank_code) return false;
  // Only a higher straight flush out also needs the card in Pocket1's suit; any other label
  // matches on the rank code alone.
  return memory.Label(n) != flop::kLabelHigherStraightFlush || suit == pocket1_suit;
}

void RecordQuadsOut(int n, const TurnRankTexts& ranks, OutsMemory& memory) {
  // Flop3 and the turn are counted but never chosen: a rank held three times
  // always shows among the first four cards.
  for (std::size_t candidate = 0; candidate < 4; ++candidate) {
    // The first candidate whose rank is held three or four times wins; when none is, nothing is
    // written.
    if (std::count(ranks.begin(), ranks.end(), ranks[candidate]) < 3) continue;
    memory.SetOut(n, ranks[candidate]);
    memory.SetLabel(n, std::string(flop::kLabelFourOfAKind));
    return;
  }
}

}  // namespace tavrin::later_streets
