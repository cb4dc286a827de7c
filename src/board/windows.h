#pragma once

#include <array>
#include <memory>

#include "board/cards.h"
#include "forms/application.h"

namespace tavrin::board {

inline constexpr const char* kHandWindow = "frmHand";
inline constexpr const char* kCardList = "frmCards";

// Handles to controls, found once when their window is created. A window
// owns its controls for its whole life, so the handles stay valid as long
// as the window does.

// A card slot of the hand window.
struct SlotControls {
  forms::Control& text;  // txt<Slot>: the rank text
  forms::Control& suit;  // txt<Slot>Card, hidden: the suit word
  forms::Control& rank;  // txt<Slot>Rank, hidden: the rank code
  std::array<forms::Control*, kSuits.size()> pictures;  // pic<Slot><Suit>, in the order of kSuits
};

// The outs count and the hidden outs memory.
struct OutsControls {
  forms::Control& count;         // txtOuts
  forms::Control& flush_out;     // txtOutCard
  forms::Control& straight_out;  // txtOutStraight
  forms::Control& flush;         // txtOutFlush
  std::array<forms::Control*, 20> outs;    // txtHelpOut1 to txtHelpOut20
  std::array<forms::Control*, 20> labels;  // txtHelpGot1 to txtHelpGot20

  // Entry n, 1 to 20.
  forms::Control& Out(int n) const { return *outs[static_cast<std::size_t>(n - 1)]; }
  forms::Control& Label(int n) const { return *labels[static_cast<std::size_t>(n - 1)]; }
};

// The controls of the hand window that the board and the streets use.
struct HandControls {
  std::array<SlotControls, kSlotOrder.size()> slots;  // in kSlotOrder
  forms::Control& advice;        // txtAdvice
  forms::Control& bet_odds;      // txtBetOdds
  forms::Control& pocket_rank;   // txtPocketRank
  forms::Control& nickname;      // lblPocketDesc
  forms::Control& player_count;  // cmbPreFlopOp, hidden
  OutsControls outs;
};

// The controls of the card list that the board and the streets use.
struct CardListControls {
  std::array<forms::Control*, kCardCount> buttons;  // by CardIndex
  std::array<forms::Control*, 8> faces;  // imgFace1 to imgFace8
  forms::Control& player_count;          // cmbNoPlayers

  // By the indexes in kSuits and kRankTexts.
  forms::Control& Button(std::size_t suit, std::size_t rank) const {
    return *buttons[CardIndex(suit, rank)];
  }
  // Face 1 to 8.
  forms::Control& Face(int n) const { return *faces[static_cast<std::size_t>(n - 1)]; }
};

// The main hand window in its design state.
class HandWindow : public forms::Form {
 public:
  HandWindow();
  const HandControls& controls() const { return controls_; }

 private:
  HandControls controls_;
};

// The card list in its design state.
class CardList : public forms::Form {
 public:
  CardList();
  const CardListControls& controls() const { return controls_; }

 private:
  CardListControls controls_;
};

// The main hand window with the board's own handlers: every slot stores its
// rank code, Back and Clear. Streets bind their slot handlers on top.
std::unique_ptr<HandWindow> CreateHandWindow(forms::Application& app);

// The card list with its load event, the player count and the 52 card buttons.
std::unique_ptr<CardList> CreateCardList(forms::Application& app);

// The program's windows of those names, created first when they do not
// exist; only the two functions above make them.
const HandControls& HandWindowOf(forms::Application& app);
const CardListControls& CardListOf(forms::Application& app);

// Writes the slot's rank code for one of the thirteen rank texts; any other
// text writes nothing.
void StoreRankCode(const SlotControls& slot);

// Puts the card into the first free slot, then disables its button. suit and
// rank: indexes in kSuits and kRankTexts.
void PlaceCard(forms::Application& app, forms::Control& button, std::size_t suit, std::size_t rank);

// Takes back the last card, or every card from the third flop card on.
void Back(forms::Application& app, const HandControls& hand);

// Starts a new hand, keeping the player count.
void Clear(forms::Application& app, const HandControls& hand);

}  // namespace tavrin::board
