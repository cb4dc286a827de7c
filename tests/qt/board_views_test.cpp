/*
 * Tests the Qt views of the hand window and the card list through a QtProgram fixture. The fixture
 * finds views by form name and widgets by form and control name. Each test checks one behaviour:
 * design geometry, card clicks filling slots, hidden controls, the player count reaching the hand
 * window, and what closing each window removes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QTest>

#include "player.h"
#include "qt_program.h"

namespace tavrin::qt {
namespace {

class BoardViewsTest : public ::testing::Test {
 protected:
  BoardViewsTest() {
    // Each test starts after frmCards has been shown inside Run, and the tests expect frmHand to
    // be visible too.
    program.app.Run([this] { program.app.Show("frmCards"); });
  }
  QtProgram program;
};

TEST_F(BoardViewsTest, WindowsOpenAtTheirDesignPlaces) {
  FormView* hand = program.views.View("frmHand");
  FormView* cards = program.views.View("frmCards");
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(cards, nullptr);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_TRUE(cards->isVisible());
  EXPECT_EQ(hand->geometry(), QRect(3, 632, 901, 104));
  EXPECT_EQ(cards->geometry(), QRect(907, 81, 112, 657));
  // A slot's geometry is relative to its window, unlike the window rectangles above.
  auto* slot = program.Find<QLineEdit>("frmHand", "txtFlop3");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->geometry(), QRect(702, 24, 32, 32));
  EXPECT_EQ(slot->toolTip(), QString::fromLatin1("3rd Flop Card"));
}

TEST_F(BoardViewsTest, ClickingACardWidgetFillsTheSlotWidget) {
  // Cards on frmCards are line edits named by rank then suit, clicked like buttons.
  auto* button = program.Find<QLineEdit>("frmCards", "txt10Heart");
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);

  // The first card fills txtPocket1 with its rank, in red for a heart, and shows only the heart
  // picture.
  auto* slot = program.Find<QLineEdit>("frmHand", "txtPocket1");
  EXPECT_EQ(slot->text(), QString::fromLatin1("10"));
  EXPECT_EQ(slot->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_TRUE(program.Find<QLabel>("frmHand", "picPocket1Heart")->isVisibleTo(slot->window()));
  EXPECT_FALSE(program.Find<QLabel>("frmHand", "picPocket1Spade")->isVisibleTo(slot->window()));
  EXPECT_FALSE(button->isEnabled());

  // The disabled card cannot reach the next slot.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(program.Find<QLineEdit>("frmHand", "txtPocket2")->text(), QString()) << "a disabled card is not entered";
}

TEST_F(BoardViewsTest, HiddenControlsAreHiddenWidgets) {
  QWidget* hand = program.views.View("frmHand");
  // These controls exist as line edits but are never visible within the hand window.
  for (const char* name : {"txtPocket1Card", "txtPocket1Rank", "txtHelpOut1", "txtOutCard"}) {
    auto* field = program.Find<QLineEdit>("frmHand", name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_FALSE(field->isVisibleTo(hand)) << name;
  }
  EXPECT_FALSE(program.Find<QComboBox>("frmHand", "cmbPreFlopOp")->isVisibleTo(hand));
  EXPECT_TRUE(program.Find<QLineEdit>("frmHand", "txtAdvice") == nullptr) << "the advice is multi-line";
}

TEST_F(BoardViewsTest, ChoosingAPlayerCountInTheListReachesTheHandWindow) {
  auto* list = program.Find<QComboBox>("frmCards", "cmbNoPlayers");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentText(), QString::fromLatin1("10"));
  // The list starts at "10". Choosing "4" must set the hand's cmbPreFlopOp field.
  ChooseFromOpenList(*list, QString::fromLatin1("4"));
  EXPECT_EQ(program.app.Field("frmHand", "cmbPreFlopOp").text(), "4");
}

TEST_F(BoardViewsTest, ClosingTheCardListRemovesItsViewAndKeepsTheHand) {
  // Filling pocket 1 first lets the test check that the hand keeps its state after the card list
  // is gone.
  QTest::mouseClick(program.Find<QLineEdit>("frmCards", "txtQClub"), Qt::LeftButton);
  program.views.View("frmCards")->close();  // where a desktop gives it a close box anyway
  EXPECT_EQ(program.views.View("frmCards"), nullptr);
  EXPECT_FALSE(program.app.IsLoaded("frmCards"));
  ASSERT_NE(program.views.View("frmHand"), nullptr);
  EXPECT_EQ(program.Find<QLineEdit>("frmHand", "txtPocket1")->text(), QString::fromLatin1("Q"));

  // cmdClear is a label clicked as a button. It reloads the card list with every card enabled
  // again.
  QTest::mouseClick(program.Find<QLabel>("frmHand", "cmdClear"), Qt::LeftButton);
  ASSERT_NE(program.views.View("frmCards"), nullptr) << "Clear brings the card list back";
  EXPECT_TRUE(program.views.View("frmCards")->isVisible());
  EXPECT_TRUE(program.Find<QLineEdit>("frmCards", "txtQClub")->isEnabled());
}

TEST_F(BoardViewsTest, ClosingTheHandWindowEndsTheProgramAndRemovesEveryView) {
  // frmAbout is opened so that closing the hand is shown to remove windows beyond the two board
  // views.
  program.app.Show("frmAbout");
  program.views.View("frmHand")->close();
  EXPECT_TRUE(program.app.Ended());
  for (const char* window : {"frmHand", "frmCards", "frmAbout"}) {
    EXPECT_EQ(program.views.View(window), nullptr) << window;
  }
}

}  // namespace
}  // namespace tavrin::qt
