#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/headless_app.h"

namespace tavrin::later_streets::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The program with both main windows open, as the start-up window's
// Continue leaves them; cards are clicked on the card list as a player does.
class Table {
 public:
  Table() {
    app_.app().Run([this] { app_.app().Show("frmCards"); });
  }

  // Clicks each card, written as its rank text and suit letter: "10H KS".
  void Deal(const std::string& cards) {
    std::istringstream in(cards);
    for (std::string card; in >> card;) {
      const char suit = card.back();
      card.pop_back();
      const char* word = suit == 'S' ? "Spade" : suit == 'H' ? "Heart" : suit == 'D' ? "Diamond" : "Club";
      ASSERT_TRUE(app_.Click("frmCards", "txt" + card + word)) << card << suit;
    }
  }
  // Writes fields of the hand window that have no handlers of their own.
  void Set(const Fields& fields) {
    for (const auto& [name, text] : fields) app_.app().Field("frmHand", name).SetText(text);
  }
  std::string Text(const std::string& field) const { return app_.Text("frmHand", field); }
  void ExpectFields(const Fields& fields, const std::string& context) const {
    for (const auto& [name, text] : fields) EXPECT_EQ(Text(name), text) << context << ": " << name;
  }

  shell::HeadlessApp& app() { return app_; }

 private:
  shell::HeadlessApp app_;
};

// The closings shared by the answers of both streets.
inline const std::string kTailMaxMoney = "hand as you possibly can.";
inline const std::string kTailHighHand =
    "hand they could have that would beat you.  If you do not have the High hand, they might.  Use what you "
    "have learned about your opponents style of play to determine your betting/calling strategy for this "
    "hand.";
// The turn's closing answer when nothing was hit: the river reads it back.
inline const std::string kTurnNoHelp =
    "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents style "
    "of play to determine whether or not to call with this hand.  If you still feel that you have the best "
    "hand, then you should Raise.  Your percentage of hitting one of your outs offcourse decreases with only "
    "one card left to come.";
inline const std::string kTailAggressive =
    "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";

}  // namespace tavrin::later_streets::testing
