#include <array>
#include <string>

#include "board/cards.h"
#include "flop/advisors.h"
#include "flop/handover_texts.h"
#include "flop/straight_tests.h"
#include "flop/write_outs.h"

namespace tavrin::flop {
namespace {

using board::kAceCode;
using board::kTwoCode;

std::string FlushDrawAnswer(const FlopCards& cards, OutsWriter& outs, const std::string& suit) {
  WriteCount(outs, "15");
  WriteEntry(outs, 1, cards.pocket1.rank_text, kLabelPair);
  WriteEntry(outs, 2, cards.pocket2.rank_text, kLabelPair);
  outs.SetFlushOut(suit);
  return "You just flopped a Flush draw.  Call.  If you do not have the High Suit card, be mindful that "
         "someone else could if they are betting aggressively.  You have about a 54.1% chance of catching "
         "a Flush or Pairing one of your hold cards on the Turn and/or River.";
}

std::string PocketPairFlushDrawAnswer(const FlopCards& cards, OutsWriter& outs, const std::string& suit) {
  WriteCount(outs, "11");
  WriteEntry(outs, 1, cards.pocket1.rank_text, kLabelThreeOfAKind);
  outs.SetFlushOut(suit);
  return "You just flopped a Flush draw with your Pair.  Call.  If you do not have the High Suit card, "
         "be mindful that someone else could if they are betting aggressively.  You have about a 41.7% "
         "chance of catching a Flush or Three of a Kind on the Turn and/or River.";
}

// A set of four cards that draws to a straight at both ends. Four rank texts
// that all differ keep out the repeated-rank shape a, a+3, a+3, a+4, which
// the average test lets through and which holds no draw.
std::optional<DrawEnds> OpenEnded(const std::array<const FlopCard*, 4>& set) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    for (std::size_t j = i + 1; j < set.size(); ++j) {
      if (Pairs(*set[i], *set[j])) return std::nullopt;
    }
  }
  return DrawAverageTest({set[0]->rank_code, set[1]->rank_code, set[2]->rank_code, set[3]->rank_code});
}

void WriteDrawOuts(OutsWriter& outs, const DrawEnds& ends) {
  WriteCodeEntry(outs, kStraightOut, ends.top + 1, kLabelStraight);
  if (ends.bottom == kTwoCode) {
    WriteCodeEntry(outs, kSecondStraightOut, kAceCode, kLabelBabyStraight);
  } else {
    WriteCodeEntry(outs, kSecondStraightOut, ends.bottom - 1, kLabelStraight);
  }
}

}  // namespace

// Exactly four of the five cards of one suit, at least one of them a pocket
// card.
std::string AdviseFlopFlushDraw(const FlopCards& cards, OutsWriter& outs) {
  const std::string& s1 = cards.pocket1.suit;
  const std::string& s2 = cards.pocket2.suit;
  const std::string& f1 = cards.flop1.suit;
  const std::string& f2 = cards.flop2.suit;
  const std::string& f3 = cards.flop3.suit;
  if (s1 == s2) {
    const bool two_of_flop = (f1 == s1 && f2 == s1 && f3 != s1) || (f1 == s1 && f3 == s1 && f2 != s1) ||
                             (f2 == s1 && f3 == s1 && f1 != s1);
    if (two_of_flop) return FlushDrawAnswer(cards, outs, s1);
  }
  const bool one_suit_flop = f3 == f1 && f2 == f1;
  if (s1 == s2 || !one_suit_flop) return "";
  const bool pocket_pair = Pairs(cards.pocket1, cards.pocket2);
  for (const std::string* suit : {&s2, &s1}) {
    const std::string& other = suit == &s2 ? s1 : s2;
    if (*suit == f1 && other != f1) {
      if (pocket_pair) return PocketPairFlushDrawAnswer(cards, outs, *suit);
      return FlushDrawAnswer(cards, outs, *suit);
    }
  }
  return "";
}

// Four consecutive ranks, 2-3-4-5 up to 10-J-Q-K, with at least one pocket
// card among them. With several such sets the first one examined decides the
// outs; with a pocket pair only the second pocket card with the flop counts.
std::string AdviseFlopOpenEndedDraw(const FlopCards& cards, OutsWriter& outs) {
  const FlopCard* p1 = &cards.pocket1;
  const FlopCard* p2 = &cards.pocket2;
  const FlopCard* f1 = &cards.flop1;
  const FlopCard* f2 = &cards.flop2;
  const FlopCard* f3 = &cards.flop3;

  if (Pairs(*p1, *p2)) {
    auto ends = OpenEnded({p2, f1, f2, f3});
    if (!ends) return "";
    WriteCount(outs, "10");
    WriteEntry(outs, 1, p1->rank_text, kLabelThreeOfAKind);
    WriteDrawOuts(outs, *ends);
    if (ends->top == p2->rank_code) {
      return "You just flopped an Open-Ended Straight draw with your Top Pair.  Raise.  You have about a "
             "38.4% chance of catching a Straight or Three of a Kind on the Turn and/or River.";
    }
    return "You just flopped an Open-Ended Straight draw with your Pair.  Call.  You have about a 38.4% "
           "chance of catching a Straight or Three of a Kind on the Turn and/or River.";
  }

  const std::array<std::array<const FlopCard*, 4>, 5> sets = {{
      {p1, p2, f1, f2}, {p1, p2, f1, f3}, {p1, p2, f2, f3}, {p1, f1, f2, f3}, {p2, f1, f2, f3}}};
  for (const auto& set : sets) {
    auto ends = OpenEnded(set);
    if (!ends) continue;
    WriteCount(outs, "14");
    WriteEntry(outs, 1, p1->rank_text, kLabelPair);
    WriteEntry(outs, 2, p2->rank_text, kLabelPair);
    WriteDrawOuts(outs, *ends);
    return "You just flopped an Open-Ended Straight draw.  Call.  You have about a 51.2% chance of "
           "catching a Straight or Pairing one of you hold cards on the Turn and/or River.";
  }
  return "";
}

}  // namespace tavrin::flop
