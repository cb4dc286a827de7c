/*
 * Declares the eighteen pair-with-draws members of the flop chain: top pair with and without a
 * flush draw, and lower pair with and without one under side card 1 or side card 2 high, each in
 * three rotations. Each returns advice text, or an empty string without writing any outs when its
 * hand does not match.
 */
#pragma once

#include <string>

#include "flop/flop_cards.h"

namespace tavrin::flop_pairs {

// The pair-with-draws members of the flop chain. Each takes the flop cards in
// its own rotation: the pair card, then the two side cards.
std::string AdviseFlopTopPairFlushDrawRotation1(const flop::FlopCards& cards, flop::OutsWriter& outs);
// Without a flush draw, the answer depends on the straight outs and on whether the kicker is more
// than 3 ranks from the pair.
std::string AdviseFlopTopPairNoFlushDrawRotation1(const flop::FlopCards& cards, flop::OutsWriter& outs);
// Side1High asks the flop2 card to be strictly above both the pair and the flop3 card; Side2High
// asks the same of flop3.
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation1(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation1(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);
// The flush draw needs four cards of one suit: both pocket cards with both side cards, or all
// three flop cards with one pocket card.
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation1(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation1(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);
// Rotation2 and Rotation3 run the same code as Rotation1; only the order of the flop cards they
// are given differs.
std::string AdviseFlopTopPairFlushDrawRotation2(const flop::FlopCards& cards, flop::OutsWriter& outs);
std::string AdviseFlopTopPairNoFlushDrawRotation2(const flop::FlopCards& cards, flop::OutsWriter& outs);
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation2(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation2(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation2(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation2(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);
std::string AdviseFlopTopPairFlushDrawRotation3(const flop::FlopCards& cards, flop::OutsWriter& outs);
std::string AdviseFlopTopPairNoFlushDrawRotation3(const flop::FlopCards& cards, flop::OutsWriter& outs);
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation3(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation3(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation3(const flop::FlopCards& cards,
                                                           flop::OutsWriter& outs);
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation3(const flop::FlopCards& cards,
                                                             flop::OutsWriter& outs);

}  // namespace tavrin::flop_pairs
