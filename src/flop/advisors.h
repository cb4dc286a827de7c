#pragma once

#include <string>

#include "flop/flop_cards.h"

// The flop's own members of the advice chain. Each takes the cards in the
// first rotation and answers with its advice, writing its outs, or with the
// empty text, writing nothing.
namespace tavrin::flop {

std::string AdviseFlopStraightFlush(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopFourOfAKind(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopFullHouse(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopFlush(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopStraight(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopThreeOfAKind(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopTwoPair(const FlopCards& cards, OutsWriter& outs);
// A pocket pair on a paired flop.
std::string AdviseFlopPocketPairTwoPair(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopFlushDraw(const FlopCards& cards, OutsWriter& outs);
std::string AdviseFlopOpenEndedDraw(const FlopCards& cards, OutsWriter& outs);
// The last member: a pair, an overpair, an underpair or no help. A pair of
// aces that is not above the flop gets no answer.
std::string AdviseFlopFallback(const FlopCards& cards, OutsWriter& outs);

}  // namespace tavrin::flop
