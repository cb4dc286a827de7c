#pragma once

#include <cstdint>
#include <string>

namespace tavrin::flop {

// One card as an advisor receives it: plain copies of the slot's fields.
struct FlopCard {
  std::string rank_text;   // "2" to "10", "J", "Q", "K", "A"
  std::int16_t rank_code;  // 201 for "2" up to 213 for "A"
  std::string suit;        // "Spade", "Heart", "Diamond" or "Club"
};

// The inputs of every flop advisor: the two pocket cards, then the three flop
// cards in the advisor's rotation. The pair-with-draws advisors read the flop
// cards as the pair card and the two side cards. The cards are held elsewhere,
// so that a rotation moves no card.
struct FlopCards {
  const FlopCard& pocket1;
  const FlopCard& pocket2;
  const FlopCard& flop1;
  const FlopCard& flop2;
  const FlopCard& flop3;
};

// Five cards held by value, Pocket1 to Flop3, for whoever reads or makes
// them; advisors receive them as FlopCards.
struct FlopHand {
  FlopCard pocket1;
  FlopCard pocket2;
  FlopCard flop1;
  FlopCard flop2;
  FlopCard flop3;

  operator FlopCards() const { return {pocket1, pocket2, flop1, flop2, flop3}; }
};

// Where an answering advisor writes its side results: the outs count, the out
// entries and the flush out. The street passes the hand window's fields;
// tests pass a plain record.
class OutsWriter {
 public:
  virtual ~OutsWriter() = default;
  virtual void SetOutsCount(const std::string& count) = 0;
  virtual void SetFlushOut(const std::string& suit) = 0;
  // Writes the out of entry n (1 to 20), then its label.
  virtual void SetOutEntry(int n, const std::string& out, const std::string& label) = 0;
};

// A flop advisor: its advice, or the empty text when its case does not apply.
using FlopAdvisor = std::string (*)(const FlopCards& cards, OutsWriter& outs);

}  // namespace tavrin::flop
