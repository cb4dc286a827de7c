/*
 * Picks the river's advice from three things: the turn's advice, the outs memory that the flop and
 * turn left, and the seven cards. RiverRun pairs the hand fields with a HandOutsMemory view.
 * kRiverDecisionList is tried in order until a step writes the advice field. Steps named "kept"
 * compare the turn's advice text, so they only work while no earlier step has overwritten it.
 * Steps named "hit" match the river card against recorded outs. The finders rebuild the seven
 * cards and search them. No step here writes to the outs memory.
 */
#include "later_streets/river_street.h"

#include <algorithm>
#include <array>
#include <initializer_list>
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

// Each opening is completed by a shared tail text; for example, kStraightFlushKept is joined with
// kTailMaxMoney.
constexpr std::string_view kStraightFlushKept =
    "You still have a Straight Flush!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
constexpr std::string_view kFourOfAKindKept =
    "You still have 4 of a Kind!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
constexpr std::string_view kFullHouseKept =
    "You still have a Full House!  Raise.  If someone Re-Raises, be mindful of what ";
constexpr std::string_view kFlushKept =
    "You still have a Flush!  Raise.  If you do not have the High Suit card, be mindful that ";
constexpr std::string_view kFlushHit =
    "You hit a Flush on 5th Street!  Raise.  If you do not have the High Suit card, be mindful that ";
constexpr std::string_view kStraightKept =
    "You still have a Straight!  Raise.  If you do not have the High Straight, be mindful that ";
constexpr std::string_view kTripsKept =
    "You still have Trips!  Raise.  If someone Re-Raises, be mindful of what ";
constexpr std::string_view kTwoPairKeptWithoutHelp =
    "No help on the River but you still have Two Pair.  Bet or Call.  If someone Raises, be mindful of what ";
// The two halves are joined into one advice text by NoHelp.
constexpr std::array<std::string_view, 2> kNoHelp = {
    "You did not hit any of your outs on 5th Street.  Use what you have learned about your opponents style "
    "of "
    "play to ",
    "determine whether or not to call with this hand.  If you still feel that you have the best hand, then "
    "you "
    "should Raise."};

// One run of the river's decision list. Until the answer is written, the
// advice field still holds the turn's advice.
struct RiverRun {
  explicit RiverRun(const board::HandControls& fields) : fields(fields), memory(fields) {}

  // The river slot holds the river card's rank text, rank code and suit.
  const board::SlotControls& RiverSlot() const { return fields.slots[board::kRiver]; }
  const std::string& River() const { return RiverSlot().text.text(); }
  const std::string& TurnAdvice() const { return fields.advice.text(); }
  void Answer(const std::string& advice) { fields.advice.SetText(advice); }

  // Answers with the pieces when the turn's advice is one of the texts.
  bool AnswerIfTurnSaid(std::initializer_list<std::string_view> turn_texts,
                        std::initializer_list<std::string_view> answer) {
    // The match is exact on the whole text, so a turn advice that only begins with one of these
    // texts does not match.
    if (std::find(turn_texts.begin(), turn_texts.end(), TurnAdvice()) == turn_texts.end()) return false;
    Answer(Joined(answer));
    return true;
  }

  // Answers with the hit text of the first rank out 1 to 4 with the label
  // that the river card hits.
  bool AnswerRankOutHit(std::string_view label, std::string_view piece, std::string_view tail) {
    // HitRankOut returns 0 when no rank out 1 to 4 carries this label together with the river's
    // rank text, so 0 means no answer.
    const int hit = HitRankOut(memory, label, River());
    if (hit == 0) return false;
    // The answer takes the out's own recorded label, not the label that was searched for.
    Answer(Joined({kHitOpening, memory.Label(hit), piece, tail}));
    return true;
  }

  const board::HandControls& fields;
  HandOutsMemory memory;
};

// Reads the seven slots in slot order, Pocket1 through the river, as TurnCards does for six. If
// any rank code fails to parse, the result is nullopt, so a partly filled board gives no card set.
std::optional<RiverCards> ReadRiverCards(const board::HandControls& fields) {
  RiverCards cards;
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    const board::SlotControls& slot = fields.slots[i];
    auto code = forms::ParseInt16(slot.rank.text());
    if (!code) return std::nullopt;
    cards.cards[i] = {static_cast<std::int16_t>(*code), slot.suit.text()};
  }
  cards.flush_out = fields.outs.flush_out.text();
  // The pocket rank texts let the finders skip a pocket pair.
  cards.pocket1_rank = fields.slots[board::kPocket1].text.text();
  cards.pocket2_rank = fields.slots[board::kPocket2].text.text();
  return cards;
}

// Returns false on purpose: it only stores the river's rank code for the later steps and never
// ends the list.
bool StoreRiverRankCode(RiverRun& run) {
  board::StoreRankCode(run.RiverSlot());
  return false;
}

bool StraightFlushKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnStraightFlushHitText, kTurnBabyStraightFlushHitText},
                              {kStraightFlushKept, kTailMaxMoney});
}

// Answers with what the finder found with the river card, if anything; a
// finder's empty result is never written.
bool AnswerFound(RiverRun& run, std::string (*finder)(const RiverCards& cards)) {
  // An empty river field means no card has been picked yet, so there is nothing to search.
  if (run.River().empty()) return false;
  const auto cards = ReadRiverCards(run.fields);
  if (!cards) return false;
  const std::string found = finder(*cards);
  if (found.empty()) return false;
  run.Answer(found);
  return true;
}

bool StraightFlushFound(RiverRun& run) {
  // The straight-flush finder counts cards of the flush out's suit, so it runs only when the flop
  // or turn left a flush suit.
  return !run.memory.FlushOut().empty() && AnswerFound(run, AdviseRiverStraightFlush);
}

bool FourOfAKindKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnFourOfAKindHitText}, {kFourOfAKindKept, kTailMaxMoney});
}

bool FourOfAKindHit(RiverRun& run) {
  return run.AnswerRankOutHit(flop::kLabelFourOfAKind, kRiverFourOfAKindPiece, kTailMaxMoney);
}

bool FullHouseKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnFullHouseHitText}, {kFullHouseKept, kTailHighHand});
}

bool FullHouseHit(RiverRun& run) {
  return run.AnswerRankOutHit(flop::kLabelFullHouse, kRiverFullHousePiece, kTailHighHand);
}

bool FlushKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnFlushHitText}, {kFlushKept, kTailAggressive});
}

bool FlushHit(RiverRun& run) {
  // The flush out is cleared once a flush is made or turns out to be impossible, and an empty
  // flush out can never match a suit.
  if (run.RiverSlot().suit.text() != run.memory.FlushOut()) return false;
  run.Answer(Joined({kFlushHit, kTailAggressive}));
  return true;
}

bool StraightKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnStraightHitText, kTurnBabyStraightHitText},
                              {kStraightKept, kTailAggressive});
}

bool StraightHit(RiverRun& run) {
  // Out 10 is tried before out 11, so when the river hits both, out 10's label is the one used.
  for (int n : {kStraightOut, kSecondStraightOut}) {
    // Pocket1's suit decides whether the higher-straight-flush out counts; see HitsStraightOut.
    if (!HitsStraightOut(run.memory, n, run.RiverSlot().rank.text(), run.RiverSlot().suit.text(),
                         run.fields.slots[board::kPocket1].suit.text())) {
      continue;
    }
    run.Answer(Joined({kHitOpening, run.memory.Label(n), kRiverStraightPiece, kTailAggressive}));
    return true;
  }
  return false;
}

// Comes after the hit steps, so it catches straights that no recorded out predicted.
bool StraightFound(RiverRun& run) { return AnswerFound(run, AdviseRiverStraight); }

bool TripsKept(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnThreeOfAKindHitText}, {kTripsKept, kTailHighHand});
}

bool ThreeOfAKindHit(RiverRun& run) {
  // Shares the full-house piece with FullHouseHit; only the out's label sets the two answers
  // apart.
  return run.AnswerRankOutHit(flop::kLabelThreeOfAKind, kRiverFullHousePiece, kTailHighHand);
}

// The turn's answers to the new draws of a flopped two pair, then its
// two-pair hit.
bool TwoPairKept(RiverRun& run) {
  // The answer is the turn's own two-pair text, so the river repeats it for a flopped two pair
  // that the turn only turned into draws or a two-pair hit.
  return run.AnswerIfTurnSaid(
      {kTurnedBothDrawsText, kTurnedStraightDrawText, kTurnedFlushDrawText, kTurnTwoPairHitText},
      {kTurnTwoPairKeptText});
}

bool TwoPairKeptWithoutHelp(RiverRun& run) {
  return run.AnswerIfTurnSaid({kTurnTwoPairKeptText}, {kTwoPairKeptWithoutHelp, kTailHighHand});
}

bool TwoPairHit(RiverRun& run) {
  return run.AnswerRankOutHit(flop::kLabelTwoPair, kRiverTwoPairPiece, kTailHighHand);
}

bool PairHit(RiverRun& run) { return run.AnswerRankOutHit(flop::kLabelPair, kRiverPairPiece, kTailHighHand); }

// Always answers, so it must stay last in the list.
bool NoHelp(RiverRun& run) {
  run.Answer(Joined({kNoHelp[0], kNoHelp[1]}));
  return true;
}

// The order is part of the rules: a kept made hand outranks any new hit below it, and each step's
// name is what Answer returns.
constexpr DecisionStep<RiverRun> kRiverDecisionList[] = {
    {"rank code", StoreRiverRankCode},
    {"straight flush kept", StraightFlushKept},
    {"straight-flush finder", StraightFlushFound},
    {"four of a kind kept", FourOfAKindKept},
    {"four-of-a-kind hit", FourOfAKindHit},
    {"full house kept", FullHouseKept},
    {"full-house hit", FullHouseHit},
    {"flush kept", FlushKept},
    {"flush hit", FlushHit},
    {"straight kept", StraightKept},
    {"straight hit", StraightHit},
    {"straight finder", StraightFound},
    {"trips kept", TripsKept},
    {"three-of-a-kind hit", ThreeOfAKindHit},
    {"two pair kept", TwoPairKept},
    {"two pair kept without help", TwoPairKeptWithoutHelp},
    {"two-pair hit", TwoPairHit},
    {"pair hit", PairHit},
    {"no help", NoHelp},
};

}  // namespace

const char* RiverStreet::Answer() const {
  // A fresh run each time: RiverRun holds no state from a previous answer.
  RiverRun run(hand_);
  return RunDecisionList<RiverRun>(kRiverDecisionList, run);
}


}  // namespace tavrin::later_streets
