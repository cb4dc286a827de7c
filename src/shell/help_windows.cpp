/*
 * Builds the designs of the instructions window, the about window and the numbered tell windows as
 * core forms, each returned as a new unique_ptr. The instruction text fields are filled from
 * constants made by Lines. Two helpers give the step labels and step texts their shared fonts and
 * colours. Tell windows have no controls: each shows its numbered picture at its place from
 * kTellPlaces, and TellWindow maps a 1-based number to the window name that every caller uses.
 */
#include "shell/help_windows.h"

#include <array>
#include <initializer_list>

namespace tavrin::shell {
namespace {

using forms::Color;
using forms::ControlKind;
using forms::Font;

// A text field's lines, each ended by a carriage return and line feed.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  // Every line gets the ending, the last one included, so {"a", "b"} gives a, CR LF, b, CR LF.
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Each element of the list becomes one line. Adjacent literals within an element join without a
// break, so only the commas between elements put line breaks into the text.
const std::string kStepPlayers = Lines({
    "Select the number of players at your poker table using the drop down list from the Card "
    "List menu ",
    "on the right side of the screen.  Odds and recommendations will be calculated based on "
    "the number ",
    "of players you select.",
});

const std::string kStepPocket = Lines({
    "Click on the two pocket cards you received from the Card List menu on the right side of "
    "the screen. ",
    "You will notice that those two cards will now show in the main form located on the "
    "bottom of the ",
    "screen under the category \"Pocket\".  You should also notice that your Pocket Rank, ",
    "Recommendations on what your next action should be, and the percentage chance of your "
    "hand ",
    "winning if played to the river (which is based on the number of players selected) are "
    "now shown.  If ",
    "your pocket hand contains a nickname then it will be displayed on the main form next to "
    "the word \"Recommendations\".  There is also a character image on the top of the Card "
    "List menu directly ",
    "related to the type of Pocket Hand you have.  If you click on this image, you will get "
    "an Online Poker Tell which may help you learn more about your opponents style of play!",
});

const std::string kStepFlop = Lines({
    "Click on the three flop cards that were dealt in the middle of the poker table from the "
    "Card List ",
    "menu on the right side of the screen.  You will notice that those three cards will now "
    "show in the ",
    "main form under the category \"Flop\".  New Recommendations should be displayed and you "
    "should ",
    "also notice the number of Outs that are displayed under the \"OUTS\" category on the far "
    "right hand ",
    "side of the main form.  The number of Outs will tell you how many cards can help your "
    "hand ",
    "improve.  ***NOTE*** This number does not reflect GutShot Straight Draws because we "
    "highly ",
    "recommend you do not try to play for those (the Odds ARE NOT in your favor for catching "
    "one ",
    "single card, and we recommend you do not throw your money away trying).",
});

// A single element, so this text has one line break, at its end.
const std::string kStepTurn = Lines({
    "Click on the fourth card that was dealt in the middle of the poker table which is also "
    "called the \"Turn\" card or \"4th Street\".  You will notice that this card will now show "
    "in the main form under the category \"4th Street\".  New Recommendations for your next "
    "action should also be displayed. ",
});

const std::string kStepRiver = Lines({
    "Click on the last card that was dealt in the middle of the poker table which is also "
    "called the ",
    "\"River\" card or \"5th Street\".  You will notice that this card will now show in the main "
    "form under ",
    "the category \"River\".  New Recommendations for your next action should also be "
    "displayed.  ",
});

// Step headings and option notes share one bold 9.75-point font, with green text on a white
// background.
void AddInstructionLabel(forms::Form& form, const char* name, forms::Twips place, const char* text) {
  form.Add({.name = name,
            .kind = ControlKind::Label,
            .place = place,
            .font = Font{"Times New Roman", 9.75, true},
            .fore = forms::kGreen,
            .back = forms::kWhite,
            .text = text});
}

// The kind is left at its default. In FormView, a multiline, locked text box with vertical_scroll
// becomes a read-only, word-wrapped field whose vertical scroll bar is always shown.
void AddStepText(forms::Form& form, const char* name, forms::Twips place, const std::string& text) {
  form.Add({.name = name,
            .place = place,
            .font = Font{"Times New Roman", 9.75, true},
            .fore = forms::kWindowText,
            .back = forms::kWindowBackground,
            .multiline = true,
            .vertical_scroll = true,
            .locked = true,
            .text = text});
}

// Client areas of the tell windows beside the card list, about the size of their pictures.
constexpr std::array<forms::Twips, kTellCount> kTellPlaces = {{
    {8580, 450, 4965, 3990},
    {8970, 450, 4680, 2595},
    {8835, 450, 4680, 2580},
    {8835, 570, 4680, 3675},
    {8970, 705, 4680, 3030},  // narrower than its picture, which is cut off at the right
    {7920, 315, 5520, 5655},
    {7920, 315, 5520, 5115},
    {7920, 315, 5520, 5325},
}};

}  // namespace

// The names are built once, on the first call, as frmTell followed by the number, so TellWindow(3)
// is frmTell3. The array is static, so the returned reference stays valid. A number below 1 or
// above kTellCount makes at() throw std::out_of_range.
const std::string& TellWindow(int number) {
  static const auto names = [] {
    std::array<std::string, kTellCount> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = "frmTell" + std::to_string(i + 1);
    return all;
  }();
  return names.at(static_cast<std::size_t>(number - 1));
}

std::unique_ptr<forms::Form> CreateInstructionsWindow() {
  // The client place 2145, 1620, 9900, 8595 twips becomes a 660 by 573 pixel window whose top-left
  // corner is at pixel (143, 108).
  auto form = std::make_unique<forms::Form>(forms::FormDesign{
      .name = kInstructionsWindow,
      .caption = "Instructions",
      .client = {2145, 1620, 9900, 8595},
      .back = forms::kWhite,
      .font = Font{"Times New Roman", 9.75, true},
      .close_button = true,
      .taskbar = false,
      .icon = "tavrin_icon"});
  // Added in tab order, so that the step texts take the focus from the first step on.
  form->Add({.name = "Label1",
             .kind = ControlKind::Label,
             .place = {45, 135, 9780, 690},
             .font = Font{"Times New Roman", 14.25, true},
             .fore = forms::kWindowText,
             .back = forms::kWhite,
             .text = "Tavrin is very simple to use.  There is no typing required, just a couple of clicks "
                     "with your mouse and you are on your way.  "});
  // The four step texts share a size of 8475 by 825 twips and sit 1170 twips apart (3600 minus
  // 2430). Each heading label sits 270 twips above its text.
  AddStepText(*form, "Text1", {810, 2430, 8475, 825}, kStepPocket);
  AddStepText(*form, "Text2", {810, 3600, 8475, 825}, kStepFlop);
  AddStepText(*form, "Text3", {810, 4770, 8475, 825}, kStepTurn);
  AddStepText(*form, "Text4", {810, 5940, 8475, 825}, kStepRiver);
  AddInstructionLabel(*form, "Label2", {135, 2160, 3300, 240}, "Step 2:  Select Your Pocket Cards");
  AddInstructionLabel(*form, "Label4", {135, 3330, 3300, 240}, "Step 3:  Select the Flop Cards");
  AddInstructionLabel(*form, "Label3", {135, 4500, 3300, 240}, "Step 4:  Select the Turn Card ");
  AddInstructionLabel(*form, "Label5", {135, 5670, 3300, 240}, "Step 5:  Select the River Card ");
  // This note is 465 twips, or 31 pixels, tall, against 240 twips for the notes below, so FormView
  // wraps it when a line of its font is at most 15 pixels high.
  AddInstructionLabel(*form, "Label6", {810, 6885, 8475, 465},
                      "Back - Use this option to clear the last card you selected (All cards entered after "
                      "Flop3 will be cleared so calculations can be adjusted correctly");
  AddInstructionLabel(*form, "Label7", {810, 7470, 8475, 240},
                      "Clear - Use this option to clear all the cards and data for the current hand so you "
                      "can start a new hand");
  AddInstructionLabel(*form, "Label8", {810, 7785, 8475, 240},
                      "To Exit - Click on the little red \"x\" box located on the main form on the bottom of "
                      "your screen");
  // Step 1's text and heading sit above step 2's, at tops 1260 and 990, although they are added
  // last.
  AddStepText(*form, "Text5", {810, 1260, 8475, 825}, kStepPlayers);
  AddInstructionLabel(*form, "Label9", {135, 990, 3300, 240}, "Step 1:  Select the Number of Players");
  return form;
}

// A small green window with a centred heading, a warning label with its text, and a logo picture
// on the right.
std::unique_ptr<forms::Form> CreateAboutWindow() {
  auto form = std::make_unique<forms::Form>(forms::FormDesign{
      .name = kAboutWindow,
      .caption = "About Tavrin",
      .client = {3330, 3585, 7560, 2415},
      .back = forms::kGreen,
      .font = Font{"MS Sans Serif", 9.75, true},
      .close_button = true,
      .taskbar = false,
      .icon = "tavrin_icon"});
  form->Add({.name = "Label1",
             .kind = ControlKind::Label,
             .place = {90, 90, 5505, 330},
             .back = forms::kWhite,
             .align = forms::Align::Center,
             .text = "Tavrin version 2.0"});
  form->Add({.name = "Label2",
             .kind = ControlKind::Label,
             .place = {90, 1170, 1005, 240},
             .font = Font{"MS Sans Serif", 8.25, true},
             .back = forms::kWhite,
             .text = "WARNING:"});
  form->Add({.name = "Text1",
             .place = {1170, 1170, 4425, 1140},
             .font = Font{"MS Sans Serif", 8.25},
             .multiline = true,
             .text = "This program is protected by copyright law; copying it without permission is not "
                     "allowed.  Tavrin only gives advice and cannot promise a win.  Play only where "
                     "online poker is legal for you."});
  // FormView loads the logo from assets/about_logo.png in the resource tree.
  form->Add({.name = "Image1",
             .kind = ControlKind::Image,
             .place = {5850, 495, 1485, 1275},
             .picture = "about_logo"});
  return form;
}

// A tell window is only a picture: FormView paints tellN at its top-left corner, so tell 1 shows
// tell1 in a 331 by 266 pixel client area made from 4965 by 3990 twips. A number outside 1 to
// kTellCount throws from TellWindow, which runs before kTellPlaces.at() because designated
// initializers are evaluated in order.
std::unique_ptr<forms::Form> CreateTellWindow(int number) {
  return std::make_unique<forms::Form>(forms::FormDesign{
      .name = TellWindow(number),
      .caption = "Online Poker Tells",
      .client = kTellPlaces.at(static_cast<std::size_t>(number - 1)),
      .back = forms::kGreen,
      .close_button = true,
      .taskbar = false,
      .icon = "tavrin_icon",
      .picture = "tell" + std::to_string(number)});
}

}  // namespace tavrin::shell
