#pragma once

#include <span>
#include <string>

#include "flop/flop_cards.h"

namespace tavrin::flop {

// The order in which a member receives the flop cards, as pair card and side
// cards: 1 is Flop1, Flop2, Flop3; 2 is Flop2, Flop1, Flop3; 3 is Flop3,
// Flop2, Flop1.
enum class FlopRotation { k1 = 1, k2 = 2, k3 = 3 };

FlopCards InRotation(const FlopCards& cards, FlopRotation rotation);

struct ChainMember {
  const char* name;
  FlopAdvisor advise;
  FlopRotation rotation;
};

// The 29 members, in the order the street tries them.
std::span<const ChainMember> FlopAdvisorChain();

struct ChainAnswer {
  std::string advice;  // empty when no member answers
  int position = 0;    // 1-based place of the answering member, 0 for none
};

// Tries the members in order, each with the cards in its rotation, until one
// answers. Only the answering member writes its outs.
ChainAnswer RunFlopChain(const FlopCards& cards, OutsWriter& outs,
                         std::span<const ChainMember> members = FlopAdvisorChain());

}  // namespace tavrin::flop
