/*
 * Tests the help menu, the tell windows behind the face pictures, and the program's exit, on a
 * headless program with a WindowLog listener. The listener records every window as it is created
 * and as it is unloaded. The fixture starts the program, chooses "Other" and clicks Command1,
 * which leaves frmCards and frmHand open. Each test then clicks or closes windows and checks which
 * ones are shown or loaded, and in what order the log saw them unloaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "shell/headless_app.h"
#include "shell/window_log.h"

namespace tavrin::shell {
namespace {

const std::string kCards = "frmCards";
const std::string kHand = "frmHand";

std::string Tell(int number) { return "frmTell" + std::to_string(number); }

// The program after Continue, with the card list and the hand window open.
class MainWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener is set before Start, so windows created during start-up are logged too.
    program.app().SetListener(&log);
    program.Start();
    ASSERT_TRUE(program.Choose("frmDemo", "cmbPokerClick", "Other"));
    ASSERT_TRUE(program.Click("frmDemo", "Command1"));
  }

  // The pre-flop step shows one face at a time; the player can click only that one.
  bool ClickFace(int number) {
    // Shows the face only for this click and then hides it again, so any face can be clicked in
    // any order.
    program.app().Field(kCards, "imgFace" + std::to_string(number)).SetVisible(true);
    const bool clicked = program.Click(kCards, "imgFace" + std::to_string(number));
    program.app().Field(kCards, "imgFace" + std::to_string(number)).SetVisible(false);
    return clicked;
  }

  std::vector<int> ShownTells() const {
    std::vector<int> shown;
    // The tells are numbered 1 to 8, one for each face.
    for (int tell = 1; tell <= 8; ++tell) {
      if (program.IsShown(Tell(tell))) shown.push_back(tell);
    }
    return shown;
  }

  std::ptrdiff_t Created(const std::string& form) const {
    // How many times the form has been created, including reloads after it was closed.
    return std::count(log.created.begin(), log.created.end(), form);
  }

  WindowLog log;
  HeadlessApp program;
};

TEST_F(MainWindows, HelpMenuOpensInstructionsForTheFirstItemAndAboutForAnyOther) {
  struct Case {
    int index;
    const char* opens;
  };
  for (const Case& test :
       {Case{1, "frmInstruct"}, Case{2, "frmAbout"}, Case{0, "frmAbout"}, Case{3, "frmAbout"}}) {
    SCOPED_TRACE(test.index);
    // Both are closed first so each case starts with neither loaded; the sum below then proves
    // that exactly one opened.
    program.Close("frmInstruct");
    program.Close("frmAbout");
    ASSERT_TRUE(program.MenuClick(kCards, "tbCards", test.index));
    EXPECT_TRUE(program.IsShown(test.opens));
    EXPECT_EQ(program.IsLoaded("frmInstruct") + program.IsLoaded("frmAbout"), 1);
  }
}

TEST_F(MainWindows, InstructionsTwiceLeaveOneWindowAndAboutOpensBesideIt) {
  ASSERT_TRUE(program.MenuClick(kCards, "tbCards", 1));
  ASSERT_TRUE(program.MenuClick(kCards, "tbCards", 1));
  ASSERT_TRUE(program.MenuClick(kCards, "tbCards", 2));
  // A second Instructions click reuses the loaded window instead of creating another one.
  EXPECT_EQ(Created("frmInstruct"), 1);
  EXPECT_TRUE(program.IsShown("frmInstruct"));
  EXPECT_TRUE(program.IsShown("frmAbout"));
}

TEST_F(MainWindows, EachFaceShowsItsOwnTellAndHidesTheOthers) {
  for (int face = 1; face <= 8; ++face) {
    SCOPED_TRACE(face);
    ASSERT_TRUE(ClickFace(face));
    EXPECT_EQ(ShownTells(), std::vector<int>{face});
    // A face click loads all eight tells but shows only its own.
    for (int tell = 1; tell <= 8; ++tell) EXPECT_TRUE(program.IsLoaded(Tell(tell)));
  }
}

TEST_F(MainWindows, AnotherFaceReplacesTheShownTell) {
  ASSERT_TRUE(ClickFace(3));
  ASSERT_TRUE(ClickFace(5));
  EXPECT_EQ(ShownTells(), std::vector<int>{5});
  ASSERT_TRUE(ClickFace(5));
  EXPECT_EQ(ShownTells(), std::vector<int>{5});
  // Repeated and alternating clicks reuse the tell window that is already loaded.
  EXPECT_EQ(Created(Tell(5)), 1);
}

TEST_F(MainWindows, ClosedTellIsCreatedAfreshByTheNextClick) {
  ASSERT_TRUE(ClickFace(2));
  program.Close(Tell(2));
  ASSERT_TRUE(ClickFace(2));
  EXPECT_EQ(ShownTells(), std::vector<int>{2});
  // Closing unloads the tell, so the next click creates it a second time.
  EXPECT_EQ(Created(Tell(2)), 2);
}

TEST_F(MainWindows, ClosingTheHandWindowUnloadsEveryOtherWindowInOrderAndEnds) {
  ASSERT_TRUE(program.MenuClick(kCards, "tbCards", 1));
  ASSERT_TRUE(program.MenuClick(kCards, "tbCards", 2));
  ASSERT_TRUE(ClickFace(4));
  // Cleared so that only the unloads caused by closing the hand window are compared.
  log.unloaded.clear();

  program.Close(kHand);

  // The tells by number first, then About, Instructions and the card list, with the hand window
  // last.
  const std::vector<std::string> order = {Tell(1), Tell(2), Tell(3),    Tell(4),       Tell(5), Tell(6),
                                          Tell(7), Tell(8), "frmAbout", "frmInstruct", kCards,  kHand};
  EXPECT_EQ(log.unloaded, order);
  EXPECT_TRUE(program.Ended());
}

TEST_F(MainWindows, ClosingTheCardListAloneEndsNothing) {
  ASSERT_TRUE(program.Click(kCards, "txtASpade"));
  log.unloaded.clear();

  program.Close(kCards);

  // Only the card list unloads; the hand window stays open and keeps its pocket card A.
  EXPECT_EQ(log.unloaded, std::vector<std::string>{kCards});
  EXPECT_FALSE(program.Ended());
  EXPECT_TRUE(program.IsShown(kHand));
  EXPECT_EQ(program.Text(kHand, "txtPocket1"), "A");

  program.Close(kHand);
  // Closing the hand window afterwards unloads it and ends the program.
  EXPECT_EQ(log.unloaded, (std::vector<std::string>{kCards, kHand}));
  EXPECT_TRUE(program.Ended());
}

}  // namespace
}  // namespace tavrin::shell
