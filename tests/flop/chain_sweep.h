#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "flop/flop_chain.h"
#include "flop/outs_writers.h"

// A sweep of the flop chain over every pocket and flop, for tests that check
// properties of every answer.
namespace tavrin::flop::sweep {

// One hand after the chain has run on it, with everything it wrote.
struct SweptHand {
  const FlopCards& cards;
  const ChainAnswer& answer;
  const OutsRecord& outs;
};

// Returns the empty text when the hand is sound, else what is wrong.
using HandCheck = std::function<std::string(const SweptHand& hand)>;

struct SweepResult {
  std::array<std::int64_t, 30> answers_by_position{};  // [0] counts hands no member answered
  std::int64_t hands = 0;
  std::int64_t failures = 0;
  std::vector<std::string> first_failures;  // a few, for the log
};

// Runs the chain on each of the 1326 pockets with every flop of the other 50
// cards, the flop cards in deck order. The pockets are shared among threads,
// so the check must be safe to call from several threads at once.
SweepResult SweepFlops(const HandCheck& check);

// What every answer of the chain keeps: an advice; only fields that the
// answering member may write, each once, never empty; well-formed outs and
// labels; made hands that the cards hold, and every such hand answered by its
// member; open-ended draws that the cards hold.
std::string CheckChainAnswer(const SweptHand& hand);

// The number of hands each member answered, one line per member.
void PrintAnswers(std::ostream& out, const SweepResult& result);

std::string Describe(const FlopCards& cards);

}  // namespace tavrin::flop::sweep
