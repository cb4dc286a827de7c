#include <string>

#include "board/cards.h"
#include "board/windows.h"

namespace tavrin::board {
namespace {

// The outs count and the outs memory, in the order both commands empty them.
void EmptyOutsFields(forms::Form& hand) {
  for (const char* name : {"txtOuts", "txtOutCard", "txtOutStraight", "txtOutFlush"}) hand[name].SetText("");
  for (int n = 1; n <= 20; ++n) hand["txtHelpOut" + std::to_string(n)].SetText("");
  for (int n = 1; n <= 20; ++n) hand["txtHelpGot" + std::to_string(n)].SetText("");
}

void HideFaces(forms::Application& app) {
  for (int face = 1; face <= 8; ++face) app.Field(kCardList, "imgFace" + std::to_string(face)).SetVisible(false);
}

// The inverse of PlaceCard. The suit comes from the visible picture and the
// rank from the slot's text; the hidden fields are not read.
void TakeBackSlot(forms::Application& app, std::string_view slot) {
  forms::Form& hand = app.Get(kHandWindow);
  for (std::string_view suit : kSuits) {
    forms::Control& picture = hand[SlotPicture(slot, suit)];
    if (!picture.visible()) continue;
    const std::string rank = hand[SlotText(slot)].text();
    if (RankCodeOf(rank)) app.Field(kCardList, CardButton(rank, suit)).SetEnabled(true);
    picture.SetVisible(false);
  }
  hand[SlotText(slot)].SetText("");
  hand[SlotSuit(slot)].SetText("");
  hand[SlotRank(slot)].SetText("");
}

}  // namespace

void StoreRankCode(forms::Application& app, const std::string& slot) {
  forms::Form& hand = app.Get(kHandWindow);
  if (auto code = RankCodeOf(hand[SlotText(slot)].text())) hand[SlotRank(slot)].SetText(std::to_string(*code));
}

void PlaceCard(forms::Application& app, const std::string& rank_text, const std::string& suit) {
  forms::Form& hand = app.Get(kHandWindow);
  for (std::string_view slot : kSlotOrder) {
    if (!hand[SlotText(slot)].text().empty()) continue;
    hand[SlotPicture(slot, suit)].SetVisible(true);
    hand[SlotSuit(slot)].SetText(suit);
    hand[SlotText(slot)].SetForeColor(SuitColor(suit));
    hand[SlotText(slot)].SetText(rank_text);
    break;
  }
  app.Field(kCardList, CardButton(rank_text, suit)).SetEnabled(false);
}

void Back(forms::Application& app) {
  forms::Form& hand = app.Get(kHandWindow);
  std::string_view last;
  for (auto slot = kSlotOrder.rbegin(); slot != kSlotOrder.rend(); ++slot) {
    if (!hand[SlotText(*slot)].text().empty()) {
      last = *slot;
      break;
    }
  }
  if (last.empty()) return;

  if (last == "River" || last == "Turn" || last == "Flop3") {
    if (last == "River") {
      app.Show(kCardList);
      TakeBackSlot(app, "River");
    }
    if (last != "Flop3") TakeBackSlot(app, "Turn");
    TakeBackSlot(app, "Flop3");
    EmptyOutsFields(hand);
    hand["txtAdvice"].SetText("");
  } else if (last == "Pocket2") {
    TakeBackSlot(app, "Pocket2");
    HideFaces(app);
    hand["txtBetOdds"].SetText("");
    hand["txtAdvice"].SetText("");
  } else {
    TakeBackSlot(app, last);
  }
}

void Clear(forms::Application& app) {
  app.Show(kCardList);
  forms::Form& hand = app.Get(kHandWindow);
  for (std::string_view slot : kSlotOrder) {
    hand[SlotText(slot)].SetText("");
    hand[SlotSuit(slot)].SetText("");
    hand[SlotRank(slot)].SetText("");
    for (std::string_view suit : kSuits) hand[SlotPicture(slot, suit)].SetVisible(false);
  }
  hand["txtBetOdds"].SetText("");
  hand["txtPocketRank"].SetText("");
  hand["txtAdvice"].SetText("");
  EmptyOutsFields(hand);
  HideFaces(app);
  for (std::string_view suit : kSuits) {
    for (std::string_view rank : kRankTexts) app.Field(kCardList, CardButton(rank, suit)).SetEnabled(true);
  }
}

}  // namespace tavrin::board
