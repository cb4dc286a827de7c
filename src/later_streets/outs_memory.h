#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/windows.h"

namespace tavrin::later_streets {

// The out that has been used: it equals no rank text and no rank code.
inline constexpr const char* kSpentOut = "0";

// What the turn and the river read and change of the outs that the flop
// recorded: out entry n (1 to 20) is an out with its label, and the flush
// out is the suit whose next card completes a flush draw. The streets work on
// the hand window's fields; tests use a plain record.
class OutsMemory {
 public:
  virtual ~OutsMemory() = default;
  virtual const std::string& Out(int n) const = 0;
  virtual const std::string& Label(int n) const = 0;
  virtual const std::string& FlushOut() const = 0;
  virtual void SetOut(int n, const std::string& out) = 0;
  virtual void SetLabel(int n, const std::string& label) = 0;
  virtual void SetFlushOut(const std::string& suit) = 0;
};

class HandOutsMemory : public OutsMemory {
 public:
  explicit HandOutsMemory(const board::HandControls& hand) : outs_(hand.outs) {}
  const std::string& Out(int n) const override { return outs_.Out(n).text(); }
  const std::string& Label(int n) const override { return outs_.Label(n).text(); }
  const std::string& FlushOut() const override { return outs_.flush_out.text(); }
  void SetOut(int n, const std::string& out) override { outs_.Out(n).SetText(out); }
  void SetLabel(int n, const std::string& label) override { outs_.Label(n).SetText(label); }
  void SetFlushOut(const std::string& suit) override { outs_.flush_out.SetText(suit); }

 private:
  const board::OutsControls& outs_;
};

// Entries start empty, or as given; every write is kept in order.
class OutsMemoryRecord : public OutsMemory {
 public:
  using Write = std::pair<std::string, std::string>;  // field name, text

  const std::string& Out(int n) const override { return outs_.at(n); }
  const std::string& Label(int n) const override { return labels_.at(n); }
  const std::string& FlushOut() const override { return flush_out_; }
  void SetOut(int n, const std::string& out) override;
  void SetLabel(int n, const std::string& label) override;
  void SetFlushOut(const std::string& suit) override;

  // Sets an entry without counting it as a write.
  void Preset(int n, const std::string& out, const std::string& label) {
    outs_.at(n) = out;
    labels_.at(n) = label;
  }
  const std::vector<Write>& writes() const { return writes_; }

 private:
  std::array<std::string, 21> outs_;    // index 0 unused
  std::array<std::string, 21> labels_;  // index 0 unused
  std::string flush_out_;
  std::vector<Write> writes_;
};

// The first of rank outs 1 to 4 that holds the label and the new card's rank
// text; 0 for none.
int HitRankOut(const OutsMemory& memory, std::string_view label, const std::string& rank_text);

// Whether the new card hits straight out n (10 or 11): its rank code text is
// the out. The out for a higher straight flush is hit only by a card of
// Pocket1's suit, the suit of the straight flush that the flop made.
bool HitsStraightOut(const OutsMemory& memory, int n, const std::string& rank_code, const std::string& suit,
                     const std::string& pocket1_suit);

// The rank texts of Pocket1, Pocket2, Flop1, Flop2, Flop3 and the turn.
using TurnRankTexts = std::array<std::string, 6>;

// After a full-house hit on rank out n (1 to 4): records the rank that the
// six cards now hold three or more times, found through Pocket1, Pocket2,
// Flop1 or Flop2 in that order, as the out for four of a kind. Without such a
// rank the entry stays as it was.
void RecordQuadsOut(int n, const TurnRankTexts& ranks, OutsMemory& memory);
inline void RecordQuadsOut1(const TurnRankTexts& ranks, OutsMemory& memory) {
  RecordQuadsOut(1, ranks, memory);
}
inline void RecordQuadsOut2(const TurnRankTexts& ranks, OutsMemory& memory) {
  RecordQuadsOut(2, ranks, memory);
}
inline void RecordQuadsOut3(const TurnRankTexts& ranks, OutsMemory& memory) {
  RecordQuadsOut(3, ranks, memory);
}
inline void RecordQuadsOut4(const TurnRankTexts& ranks, OutsMemory& memory) {
  RecordQuadsOut(4, ranks, memory);
}

}  // namespace tavrin::later_streets
