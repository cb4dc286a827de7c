/*
 * Drives the real DesktopProgram through its own event loop with simulated mouse clicks, then
 * checks the exit code and which top-level windows are still shown. RunWhilePlaying queues the
 * player's actions with a zero-delay timer, so they run only after program.Run() has entered its
 * loop. Control finds widgets by window and object name through ShownWindow, so it only sees
 * windows that are visible. One test plays a hand from the start-up window to the river; both
 * tests expect Run() to return 0 once a window is closed.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "player.h"
#include "qt/desktop_program.h"
#include "qt_program.h"

namespace tavrin::qt {
namespace {

// Exit code that the still_running timer forces; the tests expect 0, so seeing this value means
// the loop was still running when the timer fired.
constexpr int kStillRunning = 99;

// Runs the real program's event loop while the player acts inside it, and
// returns its exit code; kStillRunning when the program outlives the player
// by more than a moment.
int RunWhilePlaying(const std::function<void()>& player) {
  EnsureQt();
  DesktopProgram program;
  QTimer still_running;
  still_running.setSingleShot(true);
  // The timer is started only after the player returns, so nested loops inside the player are
  // never cut short; 2000 ms later it ends the program's loop.
  QObject::connect(&still_running, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
  // A zero-delay single shot fires inside program.Run()'s event loop, not before it; player and
  // still_running are captured by reference and live until Run returns.
  QTimer::singleShot(0, [&] {
    player();
    still_running.start(2000);
  });
  return program.Run();
}

template <typename Widget>
Widget* Control(const char* window, const char* control) {
  // Null when no visible top-level window has that name; findChild searches every descendant and
  // also gives null when the widget has a different type.
  QWidget* shown = ShownWindow(QString::fromLatin1(window));
  return shown == nullptr ? nullptr : shown->findChild<Widget*>(QString::fromLatin1(control));
}

void ClickCards(std::initializer_list<const char*> cards) {
  for (const char* card : cards) {
    auto* button = Control<QLineEdit>("frmCards", card);
    // A failed ASSERT returns only from ClickCards, so the remaining cards are skipped while the
    // calling test goes on.
    ASSERT_NE(button, nullptr) << card;
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

// Expects frmHand to be shown and to hold txtAdvice; it is called only once the hand window is
// open.
QString Advice() { return Control<QPlainTextEdit>("frmHand", "txtAdvice")->toPlainText(); }

TEST(DesktopProgram, AWholeHandThroughTheWidgetsThenClosingTheHandWindowEndsTheEventLoop) {
  const int exit_code = RunWhilePlaying([] {
    auto* list = Control<QComboBox>("frmDemo", "cmbPokerClick");
    ASSERT_NE(list, nullptr) << "the start-up window is shown";
    // Of the site entries, only "Other" makes the Command1 button visible.
    ChooseFromOpenList(*list, QString::fromLatin1("Other"));
    auto* resume = Control<QPushButton>("frmDemo", "Command1");
    ASSERT_TRUE(resume != nullptr && resume->isVisible());
    QTest::mouseClick(resume, Qt::LeftButton);
    // The button replaces the start-up window with the hand window, and the card list clicked
    // below is open as well.
    ASSERT_EQ(ShownWindow("frmDemo"), nullptr);
    ASSERT_NE(ShownWindow("frmHand"), nullptr);

    // Two aces as the pocket cards, which the pocket rank field shows as 1.
    ClickCards({"txtAHeart", "txtASpade"});
    EXPECT_EQ(Advice().toStdString(),
              "Raise and Re-Raise! Be the one to put in the last raise before the flop!  You don't want someone "
              "lucking out with draw cards when you have this hand.");
    EXPECT_EQ(Control<QLineEdit>("frmHand", "txtPocketRank")->text(), QString::fromLatin1("1"));
    // A flop of A, K and 7 gives three aces with the pocket pair, and the outs field reads 7.
    ClickCards({"txtADiamond", "txtKClub", "txt7Heart"});
    EXPECT_EQ(Advice().toStdString(),
              "You just flopped the High Card 3 of a Kind.  You have a 27.8% chance of filling up the Set.  "
              "Raise and Re-Raise!");
    EXPECT_EQ(Control<QLineEdit>("frmHand", "txtOuts")->text(), QString::fromLatin1("7"));
    ClickCards({"txt2Club", "txt9Diamond"});
    EXPECT_EQ(Advice().toStdString(),
              "You did not hit any of your outs on 5th Street.  Use what you have learned about your opponents style "
              "of play to determine whether or not to call with this hand.  If you still feel that you have the best "
              "hand, then you should Raise.");
    // The river is the last card, so the card list window is hidden.
    EXPECT_EQ(ShownWindow("frmCards"), nullptr) << "the river hides the card list";

    QWidget* hand = ShownWindow("frmHand");
    ASSERT_NE(hand, nullptr);
    // Closing the hand window makes Run() return 0 before the 2000 ms still_running timer can
    // fire.
    hand->close();
  });
  EXPECT_EQ(exit_code, 0);
  // Checked after Run returns: none of the program's windows may stay shown.
  for (const char* window : {"frmDemo", "frmHand", "frmCards"}) EXPECT_EQ(ShownWindow(window), nullptr) << window;
}

TEST(DesktopProgram, ClosingTheStartupWindowEndsTheEventLoop) {
  const int exit_code = RunWhilePlaying([] {
    QWidget* startup = ShownWindow("frmDemo");
    ASSERT_NE(startup, nullptr);
    startup->close();
  });
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(ShownWindow("frmDemo"), nullptr);
}

}  // namespace
}  // namespace tavrin::qt
