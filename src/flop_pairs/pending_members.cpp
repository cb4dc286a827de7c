/*
 * Defines eighteen pair-with-draws advisors, six for each of three rotations: top pair with and
 * without a flush draw, and a lower pair with the high side card in Side1 or in Side2, each with
 * and without a flush draw. Each takes the flop cards and an outs writer, leaves both untouched
 * and returns an empty string.
 */
#include "flop_pairs/pair_advisors.h"

// The pair-with-draws members are not built yet: each answers nothing, so
// the chain goes on to the draws and the fallback.
namespace tavrin::flop_pairs {

// Rotation 1. The parameters are unnamed, so neither the cards nor the outs memory is read or
// written, and no outs field is set for the later streets.
std::string AdviseFlopTopPairFlushDrawRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopTopPairNoFlushDrawRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation1(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
// Rotation 2 repeats rotation 1's six cases in the same order.
std::string AdviseFlopTopPairFlushDrawRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopTopPairNoFlushDrawRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation2(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
// Rotation 3, in that order again; like the twelve above, each of these six returns "" without
// looking at its input.
std::string AdviseFlopTopPairFlushDrawRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopTopPairNoFlushDrawRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide1HighRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide1HighRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairFlushDrawSide2HighRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }
std::string AdviseFlopLowerPairNoFlushDrawSide2HighRotation3(const flop::FlopCards&, flop::OutsWriter&) { return ""; }

}  // namespace tavrin::flop_pairs
