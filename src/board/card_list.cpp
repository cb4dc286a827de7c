/*
 * Builds the card list window and binds its events. AddControls lays out a help toolbar, the
 * player-count box, eight hidden face images, two rows of suit pictures and a 4 by 13 grid of card
 * buttons, then gathers handles to the buttons, faces and box. CreateCardList sends each button
 * click to PlaceCard and copies the player count into the hand window's hidden count on change or
 * click. On load it resets both counts, shows the hand window and disables the buttons of cards
 * already in slots.
 */
#include <array>
#include <string>

#include "board/captions.h"
#include "board/cards.h"
#include "board/windows.h"

namespace tavrin::board {
namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::Font;

// One column of the card grid: a suit word, its left edge in twips, and the plural used in
// tooltips.
struct SuitColumn {
  std::string_view suit;
  int left;
  const char* plural;
};

// Columns stand 405 twips apart, the same step as the rows; a suit word outside kSuits would make
// CardButton throw std::out_of_range.
constexpr std::array<SuitColumn, 4> kColumns = {{
    {"Spade", 45, "Spades"},
    {"Diamond", 450, "Diamonds"},
    {"Club", 855, "Clubs"},
    {"Heart", 1260, "Hearts"},
}};

// Parallel to kRankTexts: row 0 is "A" and "Ace", row 12 is "2" and "Two".
constexpr std::array<const char*, 13> kRankWords = {
    "Ace", "King", "Queen", "Jack", "Ten", "Nine", "Eight",
    "Seven", "Six", "Five", "Four", "Three", "Two"};

// Row r starts at 4185 + 405 * r, so the "2" row spans 9045 to 9420, just above the lower suit row
// at 9450; the upper suit row ends at 4155, just above the Ace row.
constexpr int kAceRowTop = 4185;
constexpr int kGridStep = 405;

int ButtonLeft(const SuitColumn& column, std::string_view rank) {
  // The Six, Nine, Ten and the faces of diamonds sit 15 twips further right.
  const bool shifted_diamond = column.suit == "Diamond" && (rank == "6" || rank == "9" || rank == "10" ||
                                                           rank == "J" || rank == "Q" || rank == "K" ||
                                                           rank == "A");
  return shifted_diamond ? column.left + 15 : column.left;
}

forms::Color ButtonColor(std::string_view rank, std::string_view suit) {
  // Only the Two of clubs is dark grey; every other button takes its suit's colour.
  if (rank == "2" && suit == "Club") return forms::kDarkGrey;
  return SuitColor(suit);
}

// The suffix keeps the two rows' names apart, picSpade above and picSpade2 below; only the spade
// picture keeps the default background.
void AddSuitRow(forms::Form& form, const char* suffix, int top) {
  for (const SuitColumn& column : kColumns) {
    ControlDesign picture{.name = "pic" + std::string(column.suit) + suffix,
                          .kind = ControlKind::Picture,
                          .place = {column.left, top, 375, 375},
                          .tooltip = column.plural,
                          .picture = "suit20_" + std::string(column.suit)};
    if (column.suit != "Spade") picture.back = forms::kWhite;
    form.Add(std::move(picture));
  }
}

void CopyPlayerCount(forms::Application& app, const CardListControls& cards) {
  const std::string count = cards.player_count.text();
  HandWindowOf(app).player_count.SetText(count);
}

// A card list created afresh while cards lie in the slots keeps their
// buttons disabled, so that no card can be entered twice.
void DisableCardsInSlots(forms::Application& app, const CardListControls& cards) {
  for (const SlotControls& slot : HandWindowOf(app).slots) {
    // The rank comes from the slot's text and the suit from whichever picture is visible; an empty
    // or unknown text skips the slot, so only placed cards disable a button.
    const std::optional<std::size_t> rank = RankIndexOf(slot.text.text());
    if (!rank) continue;
    for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
      if (slot.pictures[suit]->visible()) cards.Button(suit, *rank).SetEnabled(false);
    }
  }
}

// Adds the design's controls, then finds those the program uses.
CardListControls AddControls(forms::Form& form) {
  form.Add({.name = "tbCards",
            .kind = ControlKind::Toolbar,
            .place = {0, 0, 1680, 330},
            .tooltip = "Click Here for Help Menu",
            .items = {"Instructions", "About"},
            .text = "&Help"});
  AddCaption(form, "lblSelect", {90, 630, 1500, 240}, "SELECT THE");
  AddCaption(form, "lblNoPlayers", {90, 810, 1500, 195}, "NO OF PLAYERS:");
  form.Add({.name = "cmbNoPlayers",
            .kind = ControlKind::ComboBox,
            .place = {270, 1080, 1320, 315},
            .font = Font{"", 8.25},
            .tooltip = "Select the # of players at the table",
            .items = {"10", "9", "8", "7", "6", "5", "4", "3", "2"}});
  for (int face = 1; face <= 8; ++face) {
    form.Add({.name = "imgFace" + std::to_string(face),
              .kind = ControlKind::Image,
              .place = {180, 1620, 1290, 1980},
              .tooltip = "Click on me for an Online Poker Tell!",
              .picture = "face" + std::to_string(face),
              .visible = false});
  }
  AddSuitRow(form, "", 3780);
  AddSuitRow(form, "2", 9450);
  for (const SuitColumn& column : kColumns) {
    for (std::size_t row = 0; row < kRankTexts.size(); ++row) {
      const std::string_view rank = kRankTexts[row];
      form.Add({.name = CardButton(rank, column.suit),
                .place = {ButtonLeft(column, rank), kAceRowTop + kGridStep * static_cast<int>(row), 375, 375},
                .font = Font{"Book Antiqua", 12, true},
                .fore = ButtonColor(rank, column.suit),
                .back = forms::kWhite,
                .align = forms::Align::Center,
                .tooltip = std::string(kRankWords[row]) + " of " + column.plural,
                .text = std::string(rank)});
    }
  }
  // The count's reference must be bound here; the button and face pointers start null and are
  // filled below, once every control has been added.
  CardListControls controls{{}, {}, form["cmbNoPlayers"]};
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    for (std::size_t rank = 0; rank < kRankTexts.size(); ++rank) {
      // CardIndex keeps the layout Button(suit, rank) reads: Diamond (1) and "10" (4) give 1 * 13
      // + 4 = 17, the button txt10Diamond.
      controls.buttons[CardIndex(suit, rank)] = &form[CardButton(kRankTexts[rank], kSuits[suit])];
    }
  }
  for (int face = 1; face <= 8; ++face) {
    controls.faces[static_cast<std::size_t>(face - 1)] = &form["imgFace" + std::to_string(face)];
  }
  return controls;
}

}  // namespace

// The Form base is built first, so AddControls can add to *this before controls_ takes its result.
CardList::CardList()
    : forms::Form(forms::FormDesign{.name = kCardList,
                                    .caption = "Card List",
                                    .client = {13605, 1215, 1680, 9855},
                                    .back = forms::kGreen,
                                    .font = Font{"MS Sans Serif", 8.25, true},
                                    .close_button = false,
                                    .taskbar = false,
                                    .icon = "cards_icon"}),
      controls_(AddControls(*this)) {}

std::unique_ptr<CardList> CreateCardList(forms::Application& app) {
  // The window lives on the heap, so the references the handlers capture into controls() stay
  // valid when the pointer is returned or moved.
  auto window = std::make_unique<CardList>();
  const CardListControls& cards = window->controls();
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    for (std::size_t rank = 0; rank < kRankTexts.size(); ++rank) {
      forms::Control& button = cards.Button(suit, rank);
      button.OnClick([&app, &button, suit, rank] { PlaceCard(app, button, suit, rank); });
    }
  }
  cards.player_count.OnChange([&app, &cards] { CopyPlayerCount(app, cards); });
  cards.player_count.OnClick([&app, &cards] { CopyPlayerCount(app, cards); });
  // Each load sets both counts to "10" before showing the hand window, then disables the buttons
  // of any cards the slots already hold.
  window->OnLoad([&app, &cards] {
    cards.player_count.SetText("10");
    HandWindowOf(app).player_count.SetText("10");
    app.Show(kHandWindow);
    DisableCardsInSlots(app, cards);
  });
  return window;
}

const CardListControls& CardListOf(forms::Application& app) {
  // The cast assumes the window named kCardList is a CardList, as CreateCardList makes it.
  return static_cast<CardList&>(app.Get(kCardList)).controls();
}

}  // namespace tavrin::board
