/*
 * Checks that ProgramCheck reports each kind of fault. Each case builds a fresh program at a known
 * table, confirms that every check holds, then changes controls directly in ways the program would
 * not and compares After's report word for word. Table drives the program from the start-up window
 * to the card list and clicks the cards given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "player_actions.h"

namespace tavrin::fuzz {
namespace {

constexpr const char* kHand = "frmHand";
constexpr const char* kCards = "frmCards";

// The program after Continue with the given cards clicked, written as rank
// text and suit letter: "10H KS".
class Table {
 public:
  // check_ is declared after program_, so it is built after it and is listening before Start
  // creates any window. Each card is read as rank text then suit letter: "10H" clicks txt10Heart,
  // and any letter other than S, H or D is read as Club.
  explicit Table(const std::string& cards) : check_(program_) {
    program_.Start();
    EXPECT_TRUE(program_.Choose("frmDemo", "cmbPokerClick", "Other"));
    EXPECT_TRUE(program_.Click("frmDemo", "Command1"));
    std::istringstream in(cards);
    for (std::string card; in >> card;) {
      const char suit = card.back();
      card.pop_back();
      const char* word = suit == 'S' ? "Spade" : suit == 'H' ? "Heart" : suit == 'D' ? "Diamond" : "Club";
      EXPECT_TRUE(program_.Click(kCards, "txt" + card + word)) << card << suit;
    }
  }

  shell::HeadlessApp& program() { return program_; }
  forms::Control& Field(const char* form, const std::string& name) {
    return program_.app().Field(form, name);
  }
  ProgramCheck& check() { return check_; }

 private:
  shell::HeadlessApp program_;
  ProgramCheck check_;
};

// Each fault planted behind the program's back must be reported.
TEST(ProgramCheck, ReportsEachPlantedFault) {
  struct Case {
    const char* cards;
    std::function<void(Table&)> plant;
    const char* report;
  };
  const Case cases[] = {
      {"AS KH", [](Table& t) { t.Field(kCards, "txtASpade").SetEnabled(true); },
       "txtASpade is enabled while its card lies in a slot"},
      {"AS KH", [](Table& t) { t.Field(kCards, "txt2Club").SetEnabled(false); },
       "txt2Club is disabled while its card lies in no slot"},
      {"AS KH",
       [](Table& t) {
         // Makes the second pocket slot a complete Ace of Spades, with picture, suit and rank, so
         // only the duplicate check can fire; the slots are checked before the buttons, so the
         // freed KH button is not reported first.
         t.Field(kHand, "picPocket2Heart").SetVisible(false);
         t.Field(kHand, "picPocket2Spade").SetVisible(true);
         t.Field(kHand, "txtPocket2Card").SetText("Spade");
         t.Field(kHand, "txtPocket2").SetText("A");
       },
       "Pocket1 and Pocket2 hold the same card"},
      {"AS KH", [](Table& t) { t.Field(kHand, "picPocket2Club").SetVisible(true); },
       "Pocket2 does not show the picture of its suit alone"},
      {"AS", [](Table& t) { t.Field(kHand, "txtFlop1").SetText("9"); },
       "Flop1 holds a card after an empty slot"},
      {"AS KH 2C 7D 9H",
       [](Table& t) {
         t.Field(kHand, "txtAdvice").SetText("Play only if you can see the flop for one bet.");
       },
       "the advice is not one of the flop's"},
      {"", [](Table& t) { t.Field(kHand, "txtAdvice").SetText("You just flopped a Flush.  Raise."); },
       "advice without a pocket"},
      {"AS KH 2C 7D 9H 3S", [](Table& t) { t.Field(kHand, "txtAdvice").SetText(""); },
       "no advice on the turn"},
      {"AS KH 2C 7D 9H", [](Table& t) { t.Field(kHand, "txtHelpOut10").SetText("200"); },
       "out 10 holds \"200\""},
      {"AS KH 2C 7D 9H", [](Table& t) { t.Field(kHand, "txtHelpOut1").SetText("213"); },
       "out 1 holds \"213\""},
      {"AS KH 2C 7D 9H", [](Table& t) { t.Field(kHand, "txtHelpOut12").SetText("5"); }, "out 12 holds \"5\""},
      {"AS KH 2C 7D 9H", [](Table& t) { t.Field(kHand, "txtHelpGot2").SetText("a Straight"); },
       "label 2 is \"a Straight\""},
      {"AS KH 2C 7D 9H", [](Table& t) { t.Field(kHand, "txtOutCard").SetText("Spades"); },
       "flush out \"Spades\""},
      {"AS KH", [](Table& t) { t.Field(kHand, "txtOuts").SetText("4"); }, "outs recorded without a flop"},
      {"",
       [](Table& t) {
         // Relies on closing the hand window ending the program; Before then records that state,
         // so the window shown next counts as opened after the end.
         t.program().Close(kHand);
         t.check().Before();
         t.program().app().Show("frmAbout");
       },
       "a window opened after the end"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.report);
    Table table(test.cards);
    // Every case must pass before anything is planted, so the report comes from the plant alone.
    table.check().Before();
    ASSERT_EQ(table.check().After(), "");
    test.plant(table);
    EXPECT_EQ(table.check().After(), test.report);
  }
}

}  // namespace
}  // namespace tavrin::fuzz
