/*
 * Checks that the instructions window holds each step's text exactly as stored, including carriage
 * returns, doubled spaces and trailing spaces. The table pairs a text field with its expected
 * contents. The single test opens the window in a headless program and compares every field in
 * turn, so any reflow, trimmed space or changed line end in the window's text fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/headless_app.h"

namespace tavrin::shell {
namespace {

// One expected field: the window's field name and the exact text it must hold. The table lists the
// steps in the order a user follows them, which is not the numeric order of the field names, so
// Text5 comes first.
struct StepText {
  const char* field;
  const char* text;
};

// Every line ends with a carriage return and line feed, the last one too.
const StepText kStepTexts[] = {
    {"Text5",
     "Select the number of players at your poker table using the drop down list from the "
     "Card List menu \r\n"
     "on the right side of the screen.  Odds and recommendations will be calculated based "
     "on the number \r\n"
     "of players you select.\r\n"},
    {"Text1",
     "Click on the two pocket cards you received from the Card List menu on the right "
     "side of the screen. \r\n"
     "You will notice that those two cards will now show in the main form located on the "
     "bottom of the \r\n"
     "screen under the category \"Pocket\".  You should also notice that your Pocket Rank, \r\n"
     "Recommendations on what your next action should be, and the percentage chance of "
     "your hand \r\n"
     "winning if played to the river (which is based on the number of players selected) "
     "are now shown.  If \r\n"
     "your pocket hand contains a nickname then it will be displayed on the main form "
     "next to the word \"Recommendations\".  There is also a character image on the top of "
     "the Card List menu directly \r\n"
     "related to the type of Pocket Hand you have.  If you click on this image, you will "
     "get an Online Poker Tell which may help you learn more about your opponents style "
     "of play!\r\n"},
    {"Text2",
     "Click on the three flop cards that were dealt in the middle of the poker table from "
     "the Card List \r\n"
     "menu on the right side of the screen.  You will notice that those three cards will "
     "now show in the \r\n"
     "main form under the category \"Flop\".  New Recommendations should be displayed and "
     "you should \r\n"
     "also notice the number of Outs that are displayed under the \"OUTS\" category on the "
     "far right hand \r\n"
     "side of the main form.  The number of Outs will tell you how many cards can help "
     "your hand \r\n"
     "improve.  ***NOTE*** This number does not reflect GutShot Straight Draws because we "
     "highly \r\n"
     "recommend you do not try to play for those (the Odds ARE NOT in your favor for "
     "catching one \r\n"
     "single card, and we recommend you do not throw your money away trying).\r\n"},
    {"Text3",
     "Click on the fourth card that was dealt in the middle of the poker table which is "
     "also called the \"Turn\" card or \"4th Street\".  You will notice that this card will "
     "now show in the main form under the category \"4th Street\".  New Recommendations for "
     "your next action should also be displayed. \r\n"},
    {"Text4",
     "Click on the last card that was dealt in the middle of the poker table which is "
     "also called the \r\n"
     "\"River\" card or \"5th Street\".  You will notice that this card will now show in the "
     "main form under \r\n"
     "the category \"River\".  New Recommendations for your next action should also be "
     "displayed.  \r\n"},
};

// Opens the window by name through the app, then reads each field's text back through the headless
// program.
TEST(InstructionsWindow, ShowsTheStepTextsExactlyWithTheirLineEnds) {
  HeadlessApp program;
  program.app().Show("frmInstruct");
  for (const StepText& step : kStepTexts) {
    // Labels any failure with the field name; EXPECT_EQ does not stop the loop, so every step is
    // still checked.
    SCOPED_TRACE(step.field);
    // A plain string comparison in which the space before each carriage return counts. For
    // example, Text4 must end with two spaces, then a carriage return and a line feed.
    EXPECT_EQ(program.Text("frmInstruct", step.field), step.text);
  }
}

}  // namespace
}  // namespace tavrin::shell
