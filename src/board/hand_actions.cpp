/*
 * Places cards into the hand window's slots and takes them back. A slot counts as filled when its
 * text is not empty. PlaceCard fills the first empty slot, Back empties from the last filled one,
 * and Clear empties them all; Back and Clear re-enable the card buttons the cards came from.
 */
#include <string>

#include "board/cards.h"
#include "board/windows.h"

namespace tavrin::board {
namespace {

// The outs count and the outs memory, in the order both commands empty them.
void EmptyOutsFields(const OutsControls& outs) {
  for (forms::Control* field : {&outs.count, &outs.flush_out, &outs.straight_out, &outs.flush}) {
    field->SetText("");
  }
  for (forms::Control* out : outs.outs) out->SetText("");
  for (forms::Control* label : outs.labels) label->SetText("");
}

void HideFaces(const CardListControls& cards) {
  for (forms::Control* face : cards.faces) face->SetVisible(false);
}

// Enabling an enabled button would change nothing.
void Enable(forms::Control& button) {
  if (!button.enabled()) button.SetEnabled(true);
}

// The inverse of PlaceCard. The suit comes from the visible picture and the
// rank from the slot's text; the hidden fields are not read.
void TakeBackSlot(forms::Application& app, const SlotControls& slot) {
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    forms::Control& picture = *slot.pictures[suit];
    if (!picture.visible()) continue;
    // An unknown rank text enables no button, but the picture is still hidden.
    if (const auto rank = RankIndexOf(slot.text.text())) Enable(CardListOf(app).Button(suit, *rank));
    picture.SetVisible(false);
  }
  // The text is emptied only after the loop has read it for the rank.
  slot.text.SetText("");
  slot.suit.SetText("");
  slot.rank.SetText("");
}

}  // namespace

// "J" writes 213 - 3 = 210; an empty text writes nothing, which is why TakeBackSlot and Clear
// empty the rank field themselves.
void StoreRankCode(const SlotControls& slot) {
  if (auto code = RankCodeOf(slot.text.text())) slot.rank.SetText(std::to_string(*code));
}

void PlaceCard(forms::Application& app, forms::Control& button, std::size_t suit, std::size_t rank) {
  const std::string suit_word(kSuits[suit]);
  for (const SlotControls& slot : HandWindowOf(app).slots) {
    if (!slot.text.text().empty()) continue;
    slot.pictures[suit]->SetVisible(true);
    slot.suit.SetText(suit_word);
    slot.text.SetForeColor(SuitColor(suit_word));
    slot.text.SetText(std::string(kRankTexts[rank]));
    break;
  }
  // With all seven slots full, no slot changes, yet the button is still disabled.
  button.SetEnabled(false);
}

void Back(forms::Application& app, const HandControls& hand) {
  // Scans back from River to the last slot with text: cards in Pocket1 to Flop3 give filled 5 and
  // last kFlop3; an empty hand returns at once.
  std::size_t filled = hand.slots.size();
  while (filled > 0 && hand.slots[filled - 1].text.text().empty()) --filled;
  if (filled == 0) return;
  const std::size_t last = filled - 1;

  // From the third flop card on, cards go back down to Flop2: a last River removes River, Turn and
  // Flop3, a last Turn removes Turn and Flop3; only the River case shows the card list first.
  if (last >= kFlop3) {
    if (last == kRiver) {
      app.Show(kCardList);
      TakeBackSlot(app, hand.slots[kRiver]);
    }
    if (last != kFlop3) TakeBackSlot(app, hand.slots[kTurn]);
    TakeBackSlot(app, hand.slots[kFlop3]);
    EmptyOutsFields(hand.outs);
    hand.advice.SetText("");
  } else if (last == kPocket2) {
    TakeBackSlot(app, hand.slots[kPocket2]);
    HideFaces(CardListOf(app));
    hand.bet_odds.SetText("");
    hand.advice.SetText("");
  } else {
    TakeBackSlot(app, hand.slots[last]);
  }
}

void Clear(forms::Application& app, const HandControls& hand) {
  app.Show(kCardList);
  for (const SlotControls& slot : hand.slots) {
    slot.text.SetText("");
    slot.suit.SetText("");
    slot.rank.SetText("");
    for (forms::Control* picture : slot.pictures) picture->SetVisible(false);
  }
  hand.bet_odds.SetText("");
  hand.pocket_rank.SetText("");
  hand.advice.SetText("");
  EmptyOutsFields(hand.outs);
  const CardListControls& cards = CardListOf(app);
  HideFaces(cards);
  // All 52 buttons are enabled, not only those of placed cards; the pocket rank is emptied here
  // but never by Back.
  for (forms::Control* button : cards.buttons) Enable(*button);
}

}  // namespace tavrin::board
