#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "flop/flop_cards.h"
#include "later_streets/outs_memory.h"

namespace tavrin::later_streets {

// The six cards known on the turn: Pocket1, Pocket2, Flop1, Flop2, Flop3 and
// the turn, as plain copies of the slot fields.
using TurnCards = std::array<flop::FlopCard, 6>;

// An open-ended straight draw of four cards that hold the turn card and a
// pocket card: records the ranks above and below the run as straight outs 10
// and 11 and returns the turn's draw text. A pocket pair, or no such draw,
// gives the empty text and writes nothing.
std::string AdviseTurnOpenEndedDraw(const TurnCards& cards, OutsMemory& memory);

// Right after the draw finder has recorded its outs: when a card among the six
// already has the rank of straight out 10 or 11, the turn made a straight.
// Out 10 then climbs to the next higher straight (spent at the Ace) and out 11
// is spent. Returns the turn's straight or baby straight hit text, or the
// empty text, writing nothing, when no card matches.
std::string AdviseTurnStraight(const TurnCards& cards, OutsMemory& memory);

// The rank codes of the six cards, in the same order.
using TurnRankCodes = std::array<std::int16_t, 6>;

// One above the highest and one below the lowest rank of the six cards; each
// rank counts once and the Ace only high, so the bounds run from 200 to 214.
std::int16_t GetUpperStraightOut(const TurnRankCodes& codes);
std::int16_t GetLowerStraightOut(const TurnRankCodes& codes);

struct RiverCard {
  std::int16_t rank_code;
  std::string suit;
};

// The seven cards in slot order, the flush out, and the two pocket rank texts.
struct RiverCards {
  std::array<RiverCard, 7> cards;
  std::string flush_out;
  std::string pocket1_rank;
  std::string pocket2_rank;
};

// A straight of five different ranks made with the river card: the river's
// straight or baby straight hit text, else the empty text. A pocket pair gets
// none.
std::string AdviseRiverStraight(const RiverCards& cards);

// A straight flush made with the river card by exactly five cards of the flush
// out's suit: the river's straight flush or baby straight flush text, else the
// empty text.
std::string AdviseRiverStraightFlush(const RiverCards& cards);

}  // namespace tavrin::later_streets
