/*
 * Builds the main hand window and binds its board handlers. AddControls adds the captions, the
 * advice, odds and outs fields, and the seven slots, each with four hidden suit pictures and two
 * hidden memory fields. It also adds the Back and Clear images, the border lines, and the hidden
 * player count and outs memory, then looks up the handles into HandControls. CreateHandWindow
 * binds each slot's text change to StoreRankCode and the two images to Back and Clear.
 */
#include <array>
#include <string>
#include <utility>

#include "board/captions.h"
#include "board/cards.h"
#include "board/windows.h"

namespace tavrin::board {
namespace {

using forms::Align;
using forms::Color;
using forms::ControlDesign;
using forms::ControlKind;
using forms::Font;

// The colour of the four border lines.
constexpr Color kOlive = Color::Rgb(128, 128, 0);
// Shared by the pocket rank, pre-flop odds and outs fields.
const Font kBigFieldFont{"MS Sans Serif", 12, true};

// One slot's look: its name in kSlotOrder, its tooltip and its left edge in twips.
struct SlotDesign {
  std::string_view slot;
  const char* tooltip;
  int left;
};

// Each name must be one of kSlotOrder, or SlotText throws std::out_of_range; the pockets and flop
// cards sit 585 twips apart, the Turn 675 after Flop3 and the River 630 after the Turn.
constexpr std::array<SlotDesign, 7> kSlotDesigns = {{
    {"Pocket1", "1st Pocket Card", 6300},
    {"Pocket2", "2nd Pocket Card", 6885},
    {"Flop1", "1st Flop Card", 9360},
    {"Flop2", "2nd Flop Card", 9945},
    {"Flop3", "3rd Flop Card", 10530},
    {"Turn", "Turn Card", 11205},
    {"River", "River Card", 11835},
}};

// Hidden memory fields lie behind the advice field.
constexpr forms::Twips kBehindAdvice{1755, 360, 4050, 1065};

// A hidden text field at kBehindAdvice, the same place as txtAdvice.
void AddHidden(forms::Form& form, const std::string& name) {
  form.Add({.name = name, .place = kBehindAdvice, .visible = false});
}

// The four values are the line's end points: Line3 runs from (45, 1530) to (13500, 1530).
void AddLine(forms::Form& form, const char* name, forms::Twips ends, int width) {
  form.Add({.name = name, .kind = ControlKind::Line, .place = ends, .fore = kOlive, .line_width = width});
}

// Each slot gets its rank text at top 360 and four suit pictures stacked under it at top 945, all
// hidden and shown one at a time by PlaceCard, plus its hidden suit word and rank code fields.
void AddSlots(forms::Form& form) {
  for (const SlotDesign& slot : kSlotDesigns) {
    form.Add({.name = SlotText(slot.slot),
              .place = {slot.left, 360, 480, 480},
              .font = Font{"Book Antiqua", 14.25, true},
              .fore = forms::kDarkGrey,
              .back = forms::kWhite,
              .align = Align::Center,
              .tooltip = slot.tooltip,
              .locked = true});
    for (std::string_view suit : kSuits) {
      // The tooltip joins suit and slot, as in "Heart Turn Card".
      form.Add({.name = SlotPicture(slot.slot, suit),
                .kind = ControlKind::Picture,
                .place = {slot.left, 945, 480, 480},
                .back = forms::kWhite,
                .tooltip = std::string(suit) + " " + slot.tooltip,
                .picture = "suit27_" + std::string(suit),
                .visible = false});
    }
    AddHidden(form, SlotSuit(slot.slot));
    AddHidden(form, SlotRank(slot.slot));
  }
}

void AddOutputs(forms::Form& form) {
  form.Add({.name = "lblOPDF",
            .kind = ControlKind::Label,
            .place = {135, 405, 1545, 690},
            .font = Font{"Verdana", 9, true, false, true},
            .fore = Color::Rgb(128, 128, 255),
            .back = forms::kGreen,
            .align = Align::Center,
            .tooltip = "Visit the Vezovi Rerev Eraruzivaz Ezovo",
            .text = "Vezovi Rerev Eraruzivaz Ezovo"});
  AddCaption(form, "Label2", {1800, 90, 1590, 195}, "RECOMMENDATIONS");
  form.Add({.name = "txtAdvice",
            .place = {1755, 360, 4050, 1065},
            .font = Font{"MS Sans Serif", 8.25},
            .fore = forms::kWindowText,
            .back = Color::Of(forms::SystemColor::ActiveBorder),
            .tooltip = "Professional Recommendations",
            .multiline = true,
            .vertical_scroll = true,
            .locked = true});
  form.Add({.name = "lblPocketDesc",
            .kind = ControlKind::Label,
            .place = {3690, 90, 2415, 210},
            .font = Font{"Times New Roman", 8.25, true, true},
            .fore = forms::kWhite,
            .back = forms::kGreen,
            .align = Align::Center,
            .tooltip = "Pocket Nickname"});
  form.Add({.name = "Image8",
            .kind = ControlKind::Image,
            .place = {5850, 360, 255, 1080},
            .picture = "gold_bar",
            .stretch = true});
  AddCaption(form, "Label3", {6300, 90, 690, 195}, "POCKET");
  AddCaption(form, "Label4", {7560, 90, 1140, 195}, "POCKET RANK");
  form.Add({.name = "txtPocketRank",
            .place = {7560, 360, 690, 420},
            .font = kBigFieldFont,
            .fore = forms::kDarkGrey,
            .back = forms::kWindowBackground,
            .align = Align::Center,
            .tooltip = "Pocket Hand Rank",
            .locked = true});
  form.Add({.name = "Label1",
            .kind = ControlKind::Label,
            .place = {8325, 450, 870, 240},
            .font = Font{"Arial", 8.25, true},
            .fore = forms::kWhite,
            .back = forms::kGreen,
            .text = "out of 169"});
  AddCaption(form, "Label5", {7560, 855, 1275, 195}, "PRE-FLOP ODDS");
  form.Add({.name = "txtBetOdds",
            .place = {7560, 1080, 1605, 360},
            .font = kBigFieldFont,
            .fore = forms::kWindowText,
            .back = forms::kWindowBackground,
            .align = Align::Center,
            .tooltip = "Percentage chance of this hand winning if played to the river (based on the # of players)",
            .locked = true});
  AddCaption(form, "Label6", {9360, 90, 555, 195}, "FLOP");
  AddCaption(form, "Label7", {11205, 90, 555, 195}, "4th ST");
  AddCaption(form, "Label8", {11835, 90, 645, 195}, "RIVER");
  AddCaption(form, "Label9", {12645, 90, 555, 195}, "OUTS");
  form.Add({.name = "txtOuts",
            .place = {12645, 360, 555, 375},
            .font = kBigFieldFont,
            .fore = forms::kDarkGrey,
            .back = forms::kWindowBackground,
            .align = Align::Center,
            .tooltip = "Number of Outs",
            .locked = true});
  // Back and Clear are images; CreateHandWindow gives them their click handlers.
  form.Add({.name = "cmdBack",
            .kind = ControlKind::Image,
            .place = {12600, 900, 780, 225},
            .tooltip = "Go Back One Card",
            .picture = "back_bar"});
  form.Add({.name = "cmdClear",
            .kind = ControlKind::Image,
            .place = {12600, 1215, 780, 225},
            .tooltip = "Clear Hand",
            .picture = "clear_bar"});
  AddLine(form, "Line1", {0, 0, 0, 1575}, 7);
  AddLine(form, "Line2", {13500, 0, 13500, 1575}, 7);
  AddLine(form, "Line3", {45, 1530, 13500, 1530}, 5);
  AddLine(form, "Line4", {45, 0, 13500, 0}, 6);
}

// The hidden count starts at "10" and lists the same counts as the card list's box, so a copied
// count matches one of its items; twenty outs and twenty labels follow.
void AddMemory(forms::Form& form) {
  form.Add({.name = "cmbPreFlopOp",
            .kind = ControlKind::ComboBox,
            .place = kBehindAdvice,
            .editable = true,
            .items = {"10", "9", "8", "7", "6", "5", "4", "3", "2"},
            .text = "10",
            .visible = false});
  for (const char* name : {"txtOutCard", "txtOutStraight", "txtOutFlush"}) AddHidden(form, name);
  for (int n = 1; n <= 20; ++n) AddHidden(form, "txtHelpOut" + std::to_string(n));
  for (int n = 1; n <= 20; ++n) AddHidden(form, "txtHelpGot" + std::to_string(n));
}

// SlotControls holds references, so it has no default state to assign into; the pack expansion
// builds each element in place, one find per index 0 to 6.
template <std::size_t... Slot>
std::array<SlotControls, sizeof...(Slot)> FindSlots(const forms::Form& hand, std::index_sequence<Slot...>) {
  auto find = [&hand](std::string_view slot) {
    // The picture pointers start null and are filled in kSuits order.
    SlotControls controls{hand[SlotText(slot)], hand[SlotSuit(slot)], hand[SlotRank(slot)], {}};
    for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
      controls.pictures[suit] = &hand[SlotPicture(slot, kSuits[suit])];
    }
    return controls;
  };
  return {find(kSlotOrder[Slot])...};
}

OutsControls FindOuts(const forms::Form& hand) {
  OutsControls outs{
      hand["txtOuts"], hand["txtOutCard"], hand["txtOutStraight"], hand["txtOutFlush"], {}, {}};
  for (int n = 1; n <= 20; ++n) {
    // Entry n lands at index n - 1, the index Out(n) and Label(n) read.
    outs.outs[static_cast<std::size_t>(n - 1)] = &hand["txtHelpOut" + std::to_string(n)];
    outs.labels[static_cast<std::size_t>(n - 1)] = &hand["txtHelpGot" + std::to_string(n)];
  }
  return outs;
}

// Adds the design's controls, then finds those the program uses.
HandControls AddControls(forms::Form& hand) {
  AddOutputs(hand);
  AddSlots(hand);
  AddMemory(hand);
  // The controls are looked up only after all three parts are added; the values follow the field
  // order of HandControls.
  return {FindSlots(hand, std::make_index_sequence<kSlotOrder.size()>()),
          hand["txtAdvice"],
          hand["txtBetOdds"],
          hand["txtPocketRank"],
          hand["lblPocketDesc"],
          hand["cmbPreFlopOp"],
          FindOuts(hand)};
}

}  // namespace

// The Form base is built first, so AddControls can add to *this.
HandWindow::HandWindow()
    : forms::Form(forms::FormDesign{.name = kHandWindow,
                                    .caption = "Tavrin 2.0",
                                    .client = {45, 9480, 13515, 1560},
                                    .back = forms::kGreen,
                                    .font = Font{"MS Sans Serif", 8.25, true},
                                    .close_button = true,
                                    .taskbar = true,
                                    .icon = "tavrin_icon"}),
      controls_(AddControls(*this)) {}

std::unique_ptr<HandWindow> CreateHandWindow(forms::Application& app) {
  auto window = std::make_unique<HandWindow>();
  const HandControls& hand = window->controls();
  // slot is a reference into controls_, not a copy, so each handler keeps its own slot for the
  // window's life.
  for (const SlotControls& slot : hand.slots) slot.text.OnChange([&slot] { StoreRankCode(slot); });
  (*window)["cmdBack"].OnClick([&app, &hand] { Back(app, hand); });
  (*window)["cmdClear"].OnClick([&app, &hand] { Clear(app, hand); });
  return window;
}

// The cast assumes the window named kHandWindow is a HandWindow, as CreateHandWindow makes it.
const HandControls& HandWindowOf(forms::Application& app) {
  return static_cast<HandWindow&>(app.Get(kHandWindow)).controls();
}

}  // namespace tavrin::board
