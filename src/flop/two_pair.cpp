#include <algorithm>
#include <array>
#include <string>

#include "flop/advisors.h"
#include "flop/handover_texts.h"
#include "flop/write_outs.h"

namespace tavrin::flop {
namespace {

// Rank-code bounds that keep a backdoor run's straight outs on the board of
// ranks: no run may start at the "2" or end at the Ace.
constexpr int kThreeCode = 202;
constexpr int kJackCode = 210;
constexpr int kKingCode = 212;

}  // namespace

// Two pair with both pocket cards, each pairing a different flop card. The
// backdoor draws are looked for only among both pocket cards and the odd
// flop card.
std::string AdviseFlopTwoPair(const FlopCards& cards, OutsWriter& outs) {
  const FlopCard& p1 = cards.pocket1;
  const FlopCard& p2 = cards.pocket2;
  if (Pairs(p1, p2)) return "";
  const std::array<const FlopCard*, 3> flop = {&cards.flop1, &cards.flop2, &cards.flop3};
  const auto count = [&](const FlopCard& pocket) {
    return std::count_if(flop.begin(), flop.end(),
                         [&](const FlopCard* card) { return Pairs(*card, pocket); });
  };
  if (count(p1) != 1 || count(p2) != 1) return "";
  const FlopCard* odd = nullptr;
  for (const FlopCard* card : flop) {
    if (!Pairs(*card, p1) && !Pairs(*card, p2)) odd = card;
  }
  if (odd == nullptr) return "";

  WriteCount(outs, "4");
  WriteEntry(outs, 1, p1.rank_text, kLabelFullHouse);
  WriteEntry(outs, 2, p2.rank_text, kLabelFullHouse);

  const int lo = std::min(p1.rank_code, p2.rank_code);
  const int hi = std::max(p1.rank_code, p2.rank_code);
  const int o = odd->rank_code;
  if (o > lo && o < hi) return std::string(kTwoPairAnswer9);
  const bool suited = p2.suit == p1.suit && odd->suit == p1.suit;
  const bool odd_low = o < lo;
  if (!suited) return std::string(odd_low ? kTwoPairAnswer6 : kTwoPairAnswer9);

  outs.SetFlushOut(p1.suit);
  const bool adjacent = hi == lo + 1;
  if (odd_low) {
    if (adjacent && o == lo - 1 && o >= kThreeCode && o <= kJackCode) {
      WriteCodeEntry(outs, kStraightOut, hi + 1, kLabelStraightDraw);
      WriteCodeEntry(outs, kSecondStraightOut, o - 1, kLabelStraightDraw);
      return std::string(kTwoPairAnswer1);
    }
    if (adjacent && o == lo - 2) {
      WriteCodeEntry(outs, kStraightOut, o + 1, kLabelStraightDraw);
      return std::string(kTwoPairAnswer2);
    }
    if (adjacent && o <= lo - 3) {
      const bool in_board_order = Pairs(cards.flop1, p1) && Pairs(cards.flop2, p2) && odd == &cards.flop3;
      return std::string(in_board_order && p1.rank_code == hi ? kTwoPairAnswer3 : kTwoPairAnswer4);
    }
    return std::string(kTwoPairAnswer5);
  }
  if (adjacent && o == hi + 1 && lo >= kThreeCode && o <= kKingCode) {
    WriteCodeEntry(outs, kStraightOut, o + 1, kLabelStraightDraw);
    WriteCodeEntry(outs, kSecondStraightOut, lo - 1, kLabelStraightDraw);
    return std::string(kTwoPairAnswer7);
  }
  if (adjacent && o == hi + 2) {
    WriteCodeEntry(outs, kStraightOut, hi + 1, kLabelStraightDraw);
    return std::string(kTwoPairAnswer7);
  }
  return std::string(kTwoPairAnswer8);
}

// The rule does not compare the pocket pair with the flop: the made hands
// before it answer every hand in which they meet.
std::string AdviseFlopPocketPairTwoPair(const FlopCards& cards, OutsWriter& outs) {
  if (!Pairs(cards.pocket1, cards.pocket2)) return "";
  const bool flop1_paired = Pairs(cards.flop1, cards.flop2) || Pairs(cards.flop1, cards.flop3);
  if (!flop1_paired && !Pairs(cards.flop2, cards.flop3)) return "";
  WriteCount(outs, "4");
  WriteEntry(outs, 1, cards.pocket1.rank_text, kLabelFullHouse);
  WriteEntry(outs, 2, flop1_paired ? cards.flop1.rank_text : cards.flop2.rank_text, kLabelFullHouse);
  return std::string(kPocketPairTwoPairText);
}

}  // namespace tavrin::flop
