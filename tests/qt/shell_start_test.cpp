/*
 * Drives the real shell's start-up window through Qt widgets, with the recording desktop services
 * in place of the desktop. The fixture starts the program and looks up frmDemo, its site list and
 * the resume button Command1. Each test clears program.platform.calls before acting, so only the
 * calls caused by that action are counted. The tests check three things: a mouse or arrow-key
 * choice of a site runs its services, typed text runs nothing, and only "Other" reveals the resume
 * button.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "player.h"
#include "qt_program.h"

namespace tavrin::qt {
namespace {

class ShellStartTest : public ::testing::Test {
 protected:
  ShellStartTest() {
    // Starting shows frmDemo, so its view and widgets exist for the lookups below; each lookup
    // gives null if not.
    shell::StartProgram(program.app);
    demo = program.views.View("frmDemo");
    list = program.Find<QComboBox>("frmDemo", "cmbPokerClick");
    resume = program.Find<QPushButton>("frmDemo", "Command1");
  }

  QtProgram program;
  FormView* demo = nullptr;
  QComboBox* list = nullptr;
  QPushButton* resume = nullptr;
};

TEST_F(ShellStartTest, ChoosingASiteAndContinuingThroughTheWidgetsOpensTheMainWindows) {
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(demo->isVisible());
  // Offset between the window's centre and the centre of the 1024 x 768 offscreen screen.
  const QPoint off_centre = demo->geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
  EXPECT_LE(off_centre.manhattanLength(), 2) << "centred, up to rounding";
  ASSERT_NE(list, nullptr);
  ASSERT_NE(resume, nullptr);
  // isVisibleTo(demo) judges the button's own visibility within the window, whatever the window's
  // state.
  EXPECT_FALSE(resume->isVisibleTo(demo));

  // Drops the calls made during start-up, so only those caused by the choice are counted.
  program.platform.calls.clear();
  ChooseFromOpenList(*list, QString::fromLatin1("Pacific Poker"));
  EXPECT_FALSE(resume->isVisibleTo(demo)) << "the client is missing";
  // A site with no client installed makes three calls; the arrow-key test below names the first of
  // them as the file test.
  ASSERT_EQ(program.platform.calls.size(), 3u);
  EXPECT_EQ(program.platform.calls[1].service, "message");
  EXPECT_EQ(program.platform.calls[2].service, "open");

  // Choosing "Other" is what reveals the resume button.
  ChooseFromOpenList(*list, QString::fromLatin1("Other"));
  ASSERT_TRUE(resume->isVisibleTo(demo));
  QTest::mouseClick(resume, Qt::LeftButton);

  EXPECT_EQ(program.views.View("frmDemo"), nullptr);
  ASSERT_NE(program.views.View("frmCards"), nullptr);
  ASSERT_NE(program.views.View("frmHand"), nullptr);
  EXPECT_TRUE(program.views.View("frmCards")->isVisible());
  EXPECT_TRUE(program.views.View("frmHand")->isVisible());
  // The card list opens with 10 chosen as the number of players.
  EXPECT_EQ(program.Find<QComboBox>("frmCards", "cmbNoPlayers")->currentText(), QString::fromLatin1("10"));
  EXPECT_FALSE(program.app.Ended());
}

TEST_F(ShellStartTest, TypingAnItemIntoTheListRunsNothing) {
  demo->activateWindow();
  // Key clicks only reach a widget in the active window, and activation happens asynchronously, so
  // the test waits for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(demo));
  enum class Then { PressEnter, LeaveTheField };
  struct Case {
    const char* typed;
    Then then;
  };
  for (const Case& typing : {Case{"Other", Then::PressEnter}, Case{"Pacific Poker", Then::PressEnter},
                             Case{"None!", Then::LeaveTheField}, Case{"Pacific Poker", Then::LeaveTheField}}) {
    SCOPED_TRACE(typing.typed);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    program.platform.calls.clear();
    // Selecting the edit's text makes the typed text replace the shown item instead of being
    // appended to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QString::fromLatin1(typing.typed));
    // Enter and losing focus are the two ways an editable combo box accepts typed text; neither of
    // them may act as a choice.
    if (typing.then == Then::PressEnter) {
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      list->clearFocus();
    }
    // The typed text stays shown, yet no service call follows and the resume button stays hidden.
    EXPECT_EQ(list->currentText(), QString::fromLatin1(typing.typed));
    EXPECT_TRUE(program.platform.calls.empty());
    EXPECT_FALSE(resume->isVisibleTo(demo));
  }
}

TEST_F(ShellStartTest, AnArrowKeyOnTheClosedListChoosesTheNextItem) {
  ChooseFromOpenList(*list, QString::fromLatin1("Paradise Poker"));
  program.platform.calls.clear();
  // Down on a closed list moves from Paradise Poker to the next item, Other, and this acts as a
  // choice.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(program.app.Field("frmDemo", "cmbPokerClick").text(), "Other");
  EXPECT_TRUE(resume->isVisibleTo(demo));
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(program.app.Field("frmDemo", "cmbPokerClick").text(), "Paradise Poker");
  EXPECT_FALSE(resume->isVisibleTo(demo));
  // Down to Other makes no call; the Up back to Paradise Poker makes all three.
  EXPECT_EQ(program.platform.calls.size(), 3u) << "the file test, the message and the page of the site";
}

}  // namespace
}  // namespace tavrin::qt
