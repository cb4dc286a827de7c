/*
 * Decides the made-hand flop answers: straight flush, four of a kind, full house, flush, straight
 * and three of a kind. Each advisor reads all five cards through AllCards or Codes and applies its
 * test. On a match it writes an outs count, out entries and sometimes a flush out, then returns
 * its advice; otherwise it returns the empty text without writing. Straight shapes come from
 * StraightAverageTest: Ordinary works from the top card, while the other non-None shape is
 * accepted only with an ace present.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "board/cards.h"
#include "flop/advisors.h"
#include "flop/handover_texts.h"
#include "flop/straight_tests.h"
#include "flop/write_outs.h"

namespace tavrin::flop {
namespace {

using board::kAceCode;

// Pointers in the fixed order Pocket1, Pocket2, Flop1 to Flop3; they point at the cards the
// FlopCards refers to and are valid only while those cards are.
std::array<const FlopCard*, 5> AllCards(const FlopCards& cards) {
  return {&cards.pocket1, &cards.pocket2, &cards.flop1, &cards.flop2, &cards.flop3};
}

std::array<std::int16_t, 5> Codes(const FlopCards& cards) {
  return {cards.pocket1.rank_code, cards.pocket2.rank_code, cards.flop1.rank_code, cards.flop2.rank_code,
          cards.flop3.rank_code};
}

// The card strictly above the other four, if any.
bool IsUniqueTop(const FlopCard& card, const FlopCards& cards) {
  // The card always counts itself, so a total of 1 means no other card reaches its rank. J over
  // 10, 9, 8, 7 gives 1; a second J gives 2 and so false.
  int as_high = 0;
  for (const FlopCard* other : AllCards(cards)) as_high += other->rank_code >= card.rank_code;
  return as_high == 1;
}

bool AllOfPocket1Suit(const FlopCards& cards) {
  for (const FlopCard* card : AllCards(cards)) {
    if (card->suit != cards.pocket1.suit) return false;
  }
  return true;
}

bool AnAcePresent(const FlopCards& cards) {
  for (const FlopCard* card : AllCards(cards)) {
    if (card->rank_text == "A") return true;
  }
  return false;
}

bool RepeatedCode(const FlopCards& cards) {
  auto codes = Codes(cards);
  // Sorting a copy puts equal codes side by side, so adjacent_find spots any rank shared among the
  // five.
  std::sort(codes.begin(), codes.end());
  return std::adjacent_find(codes.begin(), codes.end()) != codes.end();
}

// The suit of exactly four of the five cards, if there is one.
std::optional<std::string> FourFlushSuit(const FlopCards& cards) {
  for (const FlopCard* card : AllCards(cards)) {
    int same = 0;
    // Each card counts itself, so five of one suit gives 5 and no result; the first card in a
    // group of exactly four supplies the suit.
    for (const FlopCard* other : AllCards(cards)) same += other->suit == card->suit;
    if (same == 4) return card->suit;
  }
  return std::nullopt;
}

const char* const kStraightFlushTail =
    "Try to get as many people as possible in the pot according to how they have been betting/calling.";

}  // namespace

std::string AdviseFlopStraightFlush(const FlopCards& cards, OutsWriter& outs) {
  const StraightShape shape = StraightAverageTest(Codes(cards));
  if (shape == StraightShape::None || Pairs(cards.pocket1, cards.pocket2)) return "";
  if (!AllOfPocket1Suit(cards)) return "";
  if (shape == StraightShape::Ordinary) {
    for (const FlopCard* pocket : {&cards.pocket1, &cards.pocket2}) {
      if (!IsUniqueTop(*pocket, cards)) continue;
      // An ace at the top leaves no higher straight flush, hence a zero count and no entry.
      if (pocket->rank_code >= kAceCode) {
        WriteCount(outs, "0");
        return std::string("You just flopped a Royal Straight Flush.  Raise or Check-Raise. ") +
               kStraightFlushTail;
      }
      WriteCount(outs, "1");
      // The out is the code one above the pocket card: 9, 8 with 7, 6, 5, all of one suit, writes
      // the code of a 10 into entry 10.
      WriteCodeEntry(outs, kStraightOut, pocket->rank_code + 1, kLabelHigherStraightFlush);
      return std::string("You just flopped a Straight Flush.  Raise or Check-Raise. ") + kStraightFlushTail;
    }
    WriteCount(outs, "0");
    return std::string("You just flopped a Straight Flush.  Raise or Check-Raise. ") + kStraightFlushTail;
  }
  // The remaining shape counts as the baby straight flush only with an ace among the five.
  if (!AnAcePresent(cards)) return "";
  WriteCount(outs, "0");
  return std::string("You just flopped a Baby Straight Flush.  Raise or Check-Raise. ") + kStraightFlushTail;
}

std::string AdviseFlopFourOfAKind(const FlopCards& cards, OutsWriter& outs) {
  const FlopCard& p1 = cards.pocket1;
  const FlopCard& p2 = cards.pocket2;
  int with_p1 = 0;
  int with_p2 = 0;
  for (const FlopCard* card : {&cards.flop1, &cards.flop2, &cards.flop3}) {
    with_p1 += Pairs(*card, p1);
    with_p2 += Pairs(*card, p2);
  }
  // With a pocket pair, two matching flop cards make four (7-7 on 7, 7, K); otherwise one pocket
  // card must match all three flop cards (7-K on 7, 7, 7).
  const bool quads = Pairs(p1, p2) ? with_p1 >= 2 : (with_p1 == 3 || with_p2 == 3);
  if (!quads) return "";
  WriteCount(outs, "0");
  return "You just flopped 4 of a Kind.  Try to Sandbag and get as many chips in the pot "
         "as possible!  If no one is betting, then try to entise some callers by betting reasonably.";
}

// Three cards of one rank and two of another. Otherwise a pocket card is
// among the three, and the three above the two is the High Card full house.
std::string AdviseFlopFullHouse(const FlopCards& cards, OutsWriter& outs) {
  const auto all = AllCards(cards);
  const FlopCard* three = nullptr;
  const FlopCard* two = nullptr;
  for (const FlopCard* card : all) {
    const auto same =
        std::count_if(all.begin(), all.end(), [&](const FlopCard* other) { return Pairs(*other, *card); });
    // Each card counts itself, and any card whose rank occurs once or four times ends the test at
    // once. three and two end up pointing at the last card seen of each group.
    if (same == 3) three = card;
    else if (same == 2) two = card;
    else return "";
  }
  if (three == nullptr || two == nullptr) return "";

  const char* const raise_text =
      "You just flopped a Full House.  Raise or Check-Raise. "
      "The only hand that can beat you now is a very unlikely 4 of a Kind.";
  const char* const call_text =
      "You just flopped a Full House.  Raise and if a player Re-Raises you then "
      "just call since you don't have the High Card Full House.";
  // Here the pocket pair is the two, so all three flop cards form the three and flop1's code is
  // the trips rank.
  if (Pairs(cards.pocket1, cards.pocket2) && Pairs(*two, cards.pocket1)) {
    const int pocket = cards.pocket1.rank_code;
    const int board = cards.flop1.rank_code;
    // 9-9 under 5, 5, 5 leaves two nines as full-house outs; 4-4 under 5, 5, 5 leaves only the
    // last five, for four of a kind.
    if (pocket > board) {
      WriteCount(outs, "2");
      WriteEntry(outs, 1, cards.pocket1.rank_text, kLabelFullHouse);
    } else {
      WriteCount(outs, "1");
      WriteEntry(outs, 1, cards.flop1.rank_text, kLabelFourOfAKind);
    }
    // With the three on the board, any higher pair in an opponent's hand beats
    // the pocket pair: only four of a kind can when no such pair is left.
    const bool no_higher_pair = pocket == kAceCode || (pocket == kAceCode - 1 && board == kAceCode);
    return no_higher_pair ? raise_text : call_text;
  }
  WriteCount(outs, "1");
  WriteEntry(outs, 1, three->rank_text, kLabelFourOfAKind);
  if (three->rank_code > two->rank_code) {
    return "You just flopped the High Card Full House.  Raise or Check-Raise. "
           "The only hand that can beat you now is a very unlikely 4 of a Kind.";
  }
  return call_text;
}

std::string AdviseFlopFlush(const FlopCards& cards, OutsWriter& outs) {
  // Needs five cards of Pocket1's suit. In the chain this runs after AdviseFlopStraightFlush, so
  // the hands that member answers never reach it.
  if (!AllOfPocket1Suit(cards)) return "";
  WriteCount(outs, "0");
  return "You just flopped a Flush.  Raise.";
}

std::string AdviseFlopStraight(const FlopCards& cards, OutsWriter& outs) {
  const StraightShape shape = StraightAverageTest(Codes(cards));
  if (shape == StraightShape::None || Pairs(cards.pocket1, cards.pocket2) || RepeatedCode(cards)) return "";
  // A suit held by exactly four cards is a flush draw beside the straight. Five of one suit give
  // none, and in the chain AdviseFlopFlush answers those first.
  const std::optional<std::string> draw = FourFlushSuit(cards);

  if (shape == StraightShape::Ordinary) {
    if (draw) {
      for (const FlopCard* pocket : {&cards.pocket1, &cards.pocket2}) {
        // Only a strictly highest pocket card below the ace leaves a higher straight out, raising
        // the count from 9 to 10.
        if (!IsUniqueTop(*pocket, cards) || pocket->rank_code >= kAceCode) continue;
        WriteCount(outs, "10");
        WriteCodeEntry(outs, kStraightOut, pocket->rank_code + 1, kLabelHigherStraight);
        outs.SetFlushOut(*draw);
        return "You just flopped a Straight with Flush draw.  Raise. "
               "You have about a 38.4% chance of hitting a Higher Straight or a Flush "
               "on the Turn and/or River.";
      }
      WriteCount(outs, "9");
      outs.SetFlushOut(*draw);
      return "You just flopped a Straight with Flush draw.  Raise. "
             "You have about a 35% chance of hitting a Flush on the Turn and/or River.";
    }
    const auto codes = Codes(cards);
    // Without a draw, the top of all five codes decides, whoever holds it: 9-8 with 7, 6, 5 writes
    // the code above 9 into entry 10.
    const int top = *std::max_element(codes.begin(), codes.end());
    if (top >= kAceCode) {
      WriteCount(outs, "0");
      return "You just flopped a Royal Straight.  Raise. ";
    }
    WriteCount(outs, "1");
    WriteCodeEntry(outs, kStraightOut, top + 1, kLabelHigherStraight);
    return "You just flopped a Straight.  Raise in early position or Call if in late position.";
  }
  if (!AnAcePresent(cards)) return "";
  if (draw) {
    WriteCount(outs, "9");
    outs.SetFlushOut(*draw);
    return "You just flopped a Baby Straight with Flush draw.  Raise. "
           "You have about a 35% chance of hitting a Flush on the Turn and/or River.";
  }
  WriteCount(outs, "0");
  return "You just flopped a Baby Straight.  Raise in early position or Call if in late position.";
}

// A set (pocket pair and one flop card) or trips (one pocket card and two flop
// cards), the other two cards of two further ranks. High Card when no flop
// card ranks above the three; the player's own kicker is not compared.
std::string AdviseFlopThreeOfAKind(const FlopCards& cards, OutsWriter& outs) {
  const std::array<const FlopCard*, 3> flop = {&cards.flop1, &cards.flop2, &cards.flop3};
  const FlopCard* three = nullptr;
  std::array<const FlopCard*, 2> side{};  // the set's flop side cards, or trips' flop and pocket side cards
  bool high_card = false;

  if (Pairs(cards.pocket1, cards.pocket2)) {
    for (std::size_t i = 0; i < flop.size(); ++i) {
      // The set's flop card, then the other two in flop order.
      const FlopCard* first = flop[i == 0 ? 1 : 0];
      const FlopCard* second = flop[i == 2 ? 1 : 2];
      // Skips the flop card unless it alone matches the pair and the two side cards differ in
      // rank, so at most one i passes.
      if (!Pairs(*flop[i], cards.pocket1) || Pairs(*first, cards.pocket1) || Pairs(*second, cards.pocket1) ||
          Pairs(*first, *second)) {
        continue;
      }
      three = &cards.pocket1;
      side = {first, second};
      // 8-8 on 8, K, 3 is not High Card, since the K ranks above the set.
      high_card = flop[i]->rank_code > first->rank_code && flop[i]->rank_code > second->rank_code;
    }
  } else {
    const std::array<std::pair<const FlopCard*, const FlopCard*>, 2> pockets = {
        {{&cards.pocket1, &cards.pocket2}, {&cards.pocket2, &cards.pocket1}}};
    for (auto [pocket, kicker] : pockets) {
      const FlopCard* odd = nullptr;
      int matching = 0;
      for (const FlopCard* card : flop) {
        if (Pairs(*card, *pocket)) ++matching;
        else odd = card;
      }
      // matching is tested first: when all three flop cards match, odd stays null and is never
      // read.
      if (matching != 2 || Pairs(*odd, *kicker)) continue;
      three = pocket;
      side = {odd, kicker};
      high_card = pocket->rank_code > odd->rank_code;
    }
  }
  if (three == nullptr) return "";

  WriteCount(outs, "7");
  WriteEntry(outs, 1, three->rank_text, kLabelFourOfAKind);
  WriteEntry(outs, 2, side[0]->rank_text, kLabelFullHouse);
  WriteEntry(outs, 3, side[1]->rank_text, kLabelFullHouse);
  if (high_card) {
    return "You just flopped the High Card 3 of a Kind.  You have a 27.8% chance "
           "of filling up the Set.  Raise and Re-Raise!";
  }
  return "You just flopped 3 of a Kind.  You have a 27.8% chance "
         "of filling up the Set.  Raise and if a player Re-Raises you then "
         "just call since you don't have the High Card 3 of a Kind.";
}

}  // namespace tavrin::flop
