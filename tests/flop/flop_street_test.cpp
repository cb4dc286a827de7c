/*
 * Drives the headless app end to end: cards are entered by clicking buttons on frmCards, and
 * advice and outs are read back as text fields of frmHand. The tests check that outs appear only
 * once the third flop card is in, that made hands without outs write just the count, that Back and
 * Clear empty every outs field, and that a blank rank code stops the advice. The fixture reads 44
 * outs fields: the four named ones plus txtHelpOut and txtHelpGot 1 to 20.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/headless_app.h"

namespace tavrin::flop {
namespace {

const char* const kHand = "frmHand";

std::vector<std::string> OutsFields() {
  std::vector<std::string> names = {"txtOuts", "txtOutCard", "txtOutStraight", "txtOutFlush"};
  for (int n = 1; n <= 20; ++n) {
    names.push_back("txtHelpOut" + std::to_string(n));
    names.push_back("txtHelpGot" + std::to_string(n));
  }
  return names;
}

class FlopStreet : public ::testing::Test {
 protected:
  // Both main windows open, as the start-up window's Continue leaves them.
  void SetUp() override {
    app_.app().Run([this] { app_.app().Show("frmCards"); });
  }

  void Enter(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) ASSERT_TRUE(app_.Click("frmCards", button)) << button;
  }
  std::string Text(const std::string& field) { return app_.Text(kHand, field); }
  // The texts come back in the fixed order of OutsFields, so two snapshots compare field by field.
  std::vector<std::string> OutsMemory() {
    std::vector<std::string> texts;
    for (const std::string& name : OutsFields()) texts.push_back(Text(name));
    return texts;
  }
  // Every outs field but those named is empty.
  void ExpectOnlyWritten(const std::vector<std::string>& written) {
    for (const std::string& name : OutsFields()) {
      if (std::find(written.begin(), written.end(), name) != written.end()) continue;
      EXPECT_EQ(Text(name), "") << name;
    }
  }

  shell::HeadlessApp app_;
};

TEST_F(FlopStreet, TheThirdFlopCardBringsAdviceAndOuts) {
  // Pocket 8H 7H with 8C 7S on the flop: four cards alone write no outs.
  Enter({"txt8Heart", "txt7Heart", "txt8Club", "txt7Spade"});
  EXPECT_EQ(Text("txtOuts"), "");
  Enter({"txt6Heart"});
  EXPECT_EQ(Text("txtAdvice"),
            "You just flopped the High Card Two Pair with many good draws.  Raise and Re-Raise.  You have "
            "about a 16.5% chance of catching a Full House.  Your Outs could increase with a suited card or "
            "a Straight draw on the turn.");
  EXPECT_EQ(Text("txtFlop3Rank"), "205");
  // Four outs fit the two eights and two sevens left for a full house; the straight draw entries
  // 10 and 11 are written but do not raise the count.
  EXPECT_EQ(Text("txtOuts"), "4");
  EXPECT_EQ(Text("txtHelpOut1"), "8");
  EXPECT_EQ(Text("txtHelpGot1"), "a Full House");
  EXPECT_EQ(Text("txtHelpOut2"), "7");
  EXPECT_EQ(Text("txtHelpGot2"), "a Full House");
  EXPECT_EQ(Text("txtOutCard"), "Heart");
  EXPECT_EQ(Text("txtHelpOut10"), "208");
  EXPECT_EQ(Text("txtHelpGot10"), "a Straight draw");
  EXPECT_EQ(Text("txtHelpOut11"), "204");
  EXPECT_EQ(Text("txtHelpGot11"), "a Straight draw");
  ExpectOnlyWritten({"txtOuts", "txtOutCard", "txtHelpOut1", "txtHelpGot1", "txtHelpOut2", "txtHelpGot2",
                     "txtHelpOut10", "txtHelpGot10", "txtHelpOut11", "txtHelpGot11"});
}

TEST_F(FlopStreet, MadeHandsWithoutOutsLeaveTheMemoryEmpty) {
  Enter({"txtKSpade", "txtKHeart", "txtKDiamond", "txtKClub", "txt2Spade"});
  EXPECT_EQ(Text("txtAdvice").substr(0, 29), "You just flopped 4 of a Kind.");
  EXPECT_EQ(Text("txtOuts"), "0");
  ExpectOnlyWritten({"txtOuts"});
}

TEST_F(FlopStreet, BackAndTheSameCardAgainRebuildTheSameMemory) {
  Enter({"txtASpade", "txtKSpade", "txt9Spade", "txt7Spade", "txt4Heart"});
  const std::string advice = Text("txtAdvice");
  const std::vector<std::string> memory = OutsMemory();
  EXPECT_EQ(Text("txtOutCard"), "Spade");
  Enter({"txtQDiamond"});  // the turn
  // One Back after the turn card leaves the third flop slot empty, so entering 4H again must
  // rebuild the same advice and all 44 fields.
  ASSERT_TRUE(app_.Click(kHand, "cmdBack"));
  EXPECT_EQ(Text("txtFlop3"), "");
  EXPECT_EQ(Text("txtAdvice"), "");
  ExpectOnlyWritten({});
  Enter({"txt4Heart"});
  EXPECT_EQ(Text("txtAdvice"), advice);
  EXPECT_EQ(OutsMemory(), memory);
}

TEST_F(FlopStreet, ClearLeavesNoTraceOfTheFlop) {
  Enter({"txtASpade", "txtKHeart", "txt2Diamond", "txt7Club", "txt9Spade"});
  // Six outs, three for each unpaired pocket rank, as the fallback gives for no help.
  EXPECT_EQ(Text("txtOuts"), "6");
  ASSERT_TRUE(app_.Click(kHand, "cmdClear"));
  EXPECT_EQ(Text("txtAdvice"), "");
  ExpectOnlyWritten({});
}

// A rank code field that holds no number is never converted: the street
// answers nothing rather than guess the card.
TEST_F(FlopStreet, AnUnreadableRankCodeGivesNoAdvice) {
  Enter({"txtASpade", "txtKHeart", "txt2Diamond", "txt7Club"});
  // The rank code is blanked after the first flop card is entered, so the street meets the blank
  // only when the third card arrives.
  app_.app().Field(kHand, "txtFlop1Rank").SetText("");
  Enter({"txt9Spade"});
  EXPECT_EQ(Text("txtAdvice"), "");
  ExpectOnlyWritten({});
}

}  // namespace
}  // namespace tavrin::flop
