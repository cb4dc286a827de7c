#include "later_streets/turn_street.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/cards.h"
#include "flop/handover_texts.h"
#include "forms/number.h"
#include "later_streets/decision_list.h"
#include "later_streets/later_texts.h"
#include "later_streets/outs_memory.h"
#include "later_streets/straight_finders.h"

namespace tavrin::later_streets {
namespace {

using flop::kSecondStraightOut;
using flop::kStraightOut;

constexpr std::string_view kFullHouseKept =
    "You still have a Full House on 4th Street.  Raise.  If someone Re-Raises, be mindful of what ";
constexpr std::string_view kPairKept =
    "You still have a Pair on 4th Street.  Check (Raise if someone bets before you and you think your pair "
    "is "
    "better).  If someone Raises, be mindful of what ";
constexpr std::string_view kPocketPairKept =
    "You still have a Pocket Pair on 4th Street.  Check (Raise if someone bets before you and you think your "
    "pair is better).  If someone Raises, be mindful of what ";
constexpr std::array<std::string_view, 3> kFlushDraw = {
    "You have a Flush Draw.  Do not call more than one bet.  Chances of catching the Flush are about 32%.  ",
    "If someone is betting heavily they could have a better hand than you even if you do catch the Flush.  "
    "Use what you have learned about your opponents style of play to ",
    "determine your calling strategy for this hand."};
constexpr std::string_view kBoardFlushDraw =
    "You have a Flush Draw.  Since everyone on the table has this same flush draw do not call any bets.  "
    "Remember, someone could easily already have the Nut Flush.";
constexpr std::array<std::string_view, 3> kNoHelp = {
    "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents style "
    "of "
    "play to ",
    "determine whether or not to call with this hand.  If you still feel that you have the best hand, then "
    "you "
    "should Raise.  Your percentage of hitting one of your outs offcourse ",
    "decreases with only one card left to come."};

constexpr std::array<void (*)(const TurnRankTexts&, OutsMemory&), 4> kRecordQuadsOut = {
    RecordQuadsOut1, RecordQuadsOut2, RecordQuadsOut3, RecordQuadsOut4};

// One run of the turn's decision list over the hand window's fields.
struct TurnRun {
  explicit TurnRun(const board::HandControls& fields) : fields(fields), memory(fields) {}

  const board::SlotControls& TurnSlot() const { return fields.slots[board::kTurn]; }
  const std::string& Turn() const { return TurnSlot().text.text(); }
  const std::string& TurnSuit() const { return TurnSlot().suit.text(); }
  const std::string& TurnCode() const { return TurnSlot().rank.text(); }
  const std::string& Advice() const { return fields.advice.text(); }
  void Answer(const std::string& advice) { fields.advice.SetText(advice); }

  const board::HandControls& fields;
  HandOutsMemory memory;
  // The flop's advice and straight outs, as they stood before the straight
  // check's attempt.
  std::string saved_advice;
  std::array<std::string, 4> kept_straight_outs;  // out 10, out 11, label 10, label 11
};

std::optional<TurnCards> ReadTurnCards(const board::HandControls& fields) {
  TurnCards cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const board::SlotControls& slot = fields.slots[i];
    auto code = forms::ParseInt16(slot.rank.text());
    if (!code) return std::nullopt;
    cards[i] = {slot.text.text(), static_cast<std::int16_t>(*code), slot.suit.text()};
  }
  return cards;
}

TurnRankTexts ReadTurnRankTexts(const board::HandControls& fields) {
  TurnRankTexts ranks;
  for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = fields.slots[i].text.text();
  return ranks;
}

std::array<std::string, 6> ReadTurnSuits(const board::HandControls& fields) {
  std::array<std::string, 6> suits;
  for (std::size_t i = 0; i < suits.size(); ++i) suits[i] = fields.slots[i].suit.text();
  return suits;
}

// Five consecutive ranks of the suit among the six cards, the turn card among
// them; the Ace also counts below the "2".
bool HoldsStraightFlushWithTurn(const TurnCards& cards, const std::string& suit) {
  constexpr int kLowAce = board::kTwoCode - 1;
  std::array<bool, board::kAceCode + 1> held{};
  for (const flop::FlopCard& card : cards) {
    if (card.suit != suit || card.rank_code < board::kTwoCode || card.rank_code > board::kAceCode) continue;
    held[card.rank_code] = true;
    if (card.rank_code == board::kAceCode) held[kLowAce] = true;
  }
  const int turn = cards[5].rank_code;
  for (int low = kLowAce; low + 4 <= board::kAceCode; ++low) {
    const bool with_turn = (turn >= low && turn <= low + 4) || (turn == board::kAceCode && low == kLowAce);
    if (with_turn &&
        std::all_of(held.begin() + low, held.begin() + low + 5, [](bool rank) { return rank; })) {
      return true;
    }
  }
  return false;
}

// Relabels rank outs 1 to 4 after a hit on out n.
void Relabel(OutsMemory& memory, int hit, std::string_view hit_label, std::string_view other_label) {
  for (int n = 1; n <= 4; ++n) memory.SetLabel(n, std::string(n == hit ? hit_label : other_label));
}

bool IsTwoPairWithBackdoorDraws(const std::string& flop_advice) {
  const auto& texts = flop::kTwoPairFlopTexts;
  return flop_advice == flop::kTwoPairAnswer4 ||
         std::find(texts.begin(), texts.end(), flop_advice) != texts.end();
}

bool StoreTurnRankCode(TurnRun& run) {
  board::StoreRankCode(run.TurnSlot());
  return false;
}

// After a two pair made with both pocket cards, the flop recorded the suit and
// the ranks whose card would give the hand a flush draw or a straight draw.
// Here those outs are settled before any later step can read them as made
// hands: a straight draw gets the outs that complete its run, a missed one is
// spent, and a flush out the turn did not take is dropped.
bool TwoPairDraws(TurnRun& run) {
  if (run.Turn().empty() || !IsTwoPairWithBackdoorDraws(run.Advice())) return false;
  const auto cards = ReadTurnCards(run.fields);
  if (!cards) return false;
  OutsMemory& memory = run.memory;
  const bool flush_draw = !memory.FlushOut().empty() && memory.FlushOut() == run.TurnSuit();
  const bool straight_draw =
      memory.Out(kStraightOut) == run.TurnCode() || memory.Out(kSecondStraightOut) == run.TurnCode();
  if (straight_draw) {
    TurnRankCodes codes;
    std::transform(cards->begin(), cards->end(), codes.begin(),
                   [](const flop::FlopCard& card) { return card.rank_code; });
    memory.SetOut(kStraightOut, std::to_string(GetUpperStraightOut(codes)));
    memory.SetOut(kSecondStraightOut, std::to_string(GetLowerStraightOut(codes)));
    memory.SetLabel(kStraightOut, std::string(flop::kLabelStraight));
    memory.SetLabel(kSecondStraightOut, std::string(flop::kLabelStraight));
  } else {
    for (int n : {kStraightOut, kSecondStraightOut}) {
      if (!memory.Out(n).empty()) memory.SetOut(n, kSpentOut);
    }
  }
  if (!flush_draw) memory.SetFlushOut("");

  if (flush_draw && straight_draw) {
    run.Answer(std::string(kTurnedBothDrawsText));
  } else if (straight_draw) {
    run.Answer(std::string(kTurnedStraightDrawText));
  } else if (flush_draw) {
    run.Answer(std::string(kTurnedFlushDrawText));
  } else {
    return false;
  }
  return true;
}

// The flop recorded a straight out and a flush suit; the turn card has both,
// but only a real straight flush with it is told.
bool StraightFlushHit(TurnRun& run) {
  OutsMemory& memory = run.memory;
  if (memory.FlushOut().empty() || memory.FlushOut() != run.TurnSuit()) return false;
  int hit = 0;
  for (int n : {kStraightOut, kSecondStraightOut}) {
    if (hit == 0 && memory.Out(n) == run.TurnCode()) hit = n;
  }
  if (hit == 0) return false;
  const auto cards = ReadTurnCards(run.fields);
  if (!cards || !HoldsStraightFlushWithTurn(*cards, memory.FlushOut())) return false;
  run.Answer(Joined({kHitOpening, memory.Label(hit), kTurnStraightFlushPiece, kTailMaxMoney}));
  memory.SetOut(hit, kSpentOut);
  return true;
}

bool FourOfAKindHit(TurnRun& run) {
  const int hit = HitRankOut(run.memory, flop::kLabelFourOfAKind, run.Turn());
  if (hit == 0) return false;
  run.Answer(Joined({kHitOpening, run.memory.Label(hit), kTurnFourOfAKindPiece, kTailMaxMoney}));
  run.memory.SetOut(hit, kSpentOut);
  return true;
}

bool FullHouseHit(TurnRun& run) {
  const int hit = HitRankOut(run.memory, flop::kLabelFullHouse, run.Turn());
  if (hit == 0) return false;
  run.Answer(Joined({kHitOpening, run.memory.Label(hit), kTurnFullHousePiece, kTailHighHand}));
  kRecordQuadsOut[hit - 1](ReadTurnRankTexts(run.fields), run.memory);
  return true;
}

bool FullHouseKept(TurnRun& run) {
  run.saved_advice = run.Advice();
  if (!run.saved_advice.starts_with(flop::kFullHousePrefix)) return false;
  run.Answer(Joined({kFullHouseKept, kTailHighHand}));
  return true;
}

bool FlushHit(TurnRun& run) {
  if (run.memory.FlushOut().empty() || run.memory.FlushOut() != run.TurnSuit()) return false;
  run.Answer(kTurnFlushHitText);
  run.memory.SetFlushOut("");
  return true;
}

// The hit out stays: the river may still meet it.
bool StraightHit(TurnRun& run) {
  for (int n : {kStraightOut, kSecondStraightOut}) {
    if (!HitsStraightOut(run.memory, n, run.TurnCode(), run.TurnSuit(), run.fields.slots[board::kPocket1].suit.text()))
      continue;
    run.Answer(Joined({kHitOpening, run.memory.Label(n), kTurnStraightPiece, kTailAggressive}));
    return true;
  }
  return false;
}

bool Keep(TurnRun& run) {
  const OutsMemory& memory = run.memory;
  run.kept_straight_outs = {memory.Out(kStraightOut), memory.Out(kSecondStraightOut),
                            memory.Label(kStraightOut), memory.Label(kSecondStraightOut)};
  run.saved_advice = run.Advice();
  return false;
}

// A draw of four with the turn card whose completing rank is already among
// the six cards is a straight. Without one, the advice and the straight outs
// are put back as they were; a draw is not recorded here.
bool StraightMadeWithTurn(TurnRun& run) {
  if (run.Turn().empty()) return false;
  const auto cards = ReadTurnCards(run.fields);
  if (!cards) return false;
  run.Answer(AdviseTurnOpenEndedDraw(*cards, run.memory));
  if (run.Advice() != kTurnDrawText) return false;
  const std::string straight = AdviseTurnStraight(*cards, run.memory);
  if (!straight.empty()) {
    run.Answer(straight);
    return true;
  }
  run.Answer(run.saved_advice);
  run.memory.SetOut(kStraightOut, run.kept_straight_outs[0]);
  run.memory.SetOut(kSecondStraightOut, run.kept_straight_outs[1]);
  run.memory.SetLabel(kStraightOut, run.kept_straight_outs[2]);
  run.memory.SetLabel(kSecondStraightOut, run.kept_straight_outs[3]);
  return false;
}

bool ThreeOfAKindHit(TurnRun& run) {
  const int hit = HitRankOut(run.memory, flop::kLabelThreeOfAKind, run.Turn());
  if (hit == 0) return false;
  run.Answer(Joined({kHitOpening, run.memory.Label(hit), kTurnFullHousePiece, kTailHighHand}));
  Relabel(run.memory, hit, flop::kLabelFourOfAKind, flop::kLabelFullHouse);
  return true;
}

bool TwoPairKept(TurnRun& run) {
  if (run.saved_advice != flop::kPocketPairTwoPairText) return false;
  run.Answer(kTurnTwoPairKeptText);
  return true;
}

// Only the outs whose rank the six cards already hold twice become full-house
// outs: a card of a rank held once would only make a third pair.
bool TwoPairHit(TurnRun& run) {
  const int hit = HitRankOut(run.memory, flop::kLabelTwoPair, run.Turn());
  if (hit == 0) return false;
  run.Answer(Joined({kHitOpening, run.memory.Label(hit), kTurnTwoPairPiece, kTailHighHand}));
  const TurnRankTexts ranks = ReadTurnRankTexts(run.fields);
  for (int n = 1; n <= 4; ++n) {
    if (std::count(ranks.begin(), ranks.end(), run.memory.Out(n)) >= 2) {
      run.memory.SetLabel(n, std::string(flop::kLabelFullHouse));
    }
  }
  return true;
}

bool PairKept(TurnRun& run) {
  const std::string& flop_advice = run.saved_advice;
  if (!flop_advice.starts_with(flop::kPairPrefix) && !flop_advice.starts_with(flop::kTopPairPrefix))
    return false;
  run.Answer(Joined({kPairKept, kTailHighHand}));
  return true;
}

bool PairHit(TurnRun& run) {
  const int hit = HitRankOut(run.memory, flop::kLabelPair, run.Turn());
  if (hit == 0) return false;
  run.Answer(Joined({kHitOpening, run.memory.Label(hit), kTurnPairPiece, kTailHighHand}));
  Relabel(run.memory, hit, flop::kLabelThreeOfAKind, flop::kLabelTwoPair);
  return true;
}

// Four cards of one suit with the turn card: both pocket cards and two flop
// cards, or with unsuited pocket cards one pocket card and two flop cards, or
// the whole board. A suit that five of the six cards hold is a made flush,
// not a draw.
bool FlushDrawMadeByTurn(TurnRun& run) {
  const auto suits = ReadTurnSuits(run.fields);
  const std::string& turn = suits[5];
  constexpr std::array<std::array<std::size_t, 2>, 3> kFlopPairs = {{{2, 3}, {2, 4}, {3, 4}}};
  std::optional<std::string> draw;
  bool whole_board = false;
  if (suits[0] == suits[1]) {
    for (std::size_t flop : {2, 3, 4}) {
      if (!draw && suits[0] == suits[flop] && suits[0] == turn) draw = suits[0];
    }
  } else {
    for (std::size_t pocket : {0, 1}) {
      for (const auto& pair : kFlopPairs) {
        if (!draw && suits[pocket] == suits[pair[0]] && suits[pocket] == suits[pair[1]] &&
            suits[pocket] == turn) {
          draw = suits[pocket];
        }
      }
    }
    if (!draw && suits[2] == suits[3] && suits[2] == suits[4] && suits[2] == turn) {
      draw = suits[2];
      whole_board = true;
    }
  }
  if (!draw || std::count(suits.begin(), suits.end(), *draw) >= 5) return false;
  run.memory.SetFlushOut(*draw);
  run.Answer(whole_board ? std::string(kBoardFlushDraw)
                         : Joined({kFlushDraw[0], kFlushDraw[1], kFlushDraw[2]}));
  return true;
}

bool OpenEndedDrawMadeByTurn(TurnRun& run) {
  if (run.Turn().empty()) return false;
  const auto cards = ReadTurnCards(run.fields);
  if (!cards) return false;
  run.Answer(AdviseTurnOpenEndedDraw(*cards, run.memory));
  return run.Advice() == kTurnDrawText;
}

bool ClosingAnswer(TurnRun& run) {
  if (run.fields.slots[board::kPocket1].text.text() == run.fields.slots[board::kPocket2].text.text()) {
    run.Answer(Joined({kPocketPairKept, kTailHighHand}));
  } else {
    run.Answer(Joined({kNoHelp[0], kNoHelp[1], kNoHelp[2]}));
  }
  return true;
}

constexpr DecisionStep<TurnRun> kTurnDecisionList[] = {
    {"rank code", StoreTurnRankCode},
    {"two-pair draws", TwoPairDraws},
    {"straight-flush hit", StraightFlushHit},
    {"four-of-a-kind hit", FourOfAKindHit},
    {"full-house hit", FullHouseHit},
    {"full house kept", FullHouseKept},
    {"flush hit", FlushHit},
    {"straight hit", StraightHit},
    {"keep", Keep},
    {"straight made with the turn", StraightMadeWithTurn},
    {"three-of-a-kind hit", ThreeOfAKindHit},
    {"two pair kept", TwoPairKept},
    {"two-pair hit", TwoPairHit},
    {"pair kept", PairKept},
    {"pair hit", PairHit},
    {"flush draw", FlushDrawMadeByTurn},
    {"open-ended draw", OpenEndedDrawMadeByTurn},
    {"closing answer", ClosingAnswer},
};

}  // namespace

const char* TurnStreet::Answer() const {
  TurnRun run(hand_);
  return RunDecisionList<TurnRun>(kTurnDecisionList, run);
}


}  // namespace tavrin::later_streets
