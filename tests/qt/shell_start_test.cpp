#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "qt_program.h"

namespace tavrin::qt {
namespace {

class ShellStartTest : public ::testing::Test {
 protected:
  ShellStartTest() { shell::StartProgram(program.app); }

  void ChooseInList(const char* item) {
    auto* list = program.Find<QComboBox>("frmDemo", "cmbPokerClick");
    ASSERT_NE(list, nullptr);
    const int index = list->findText(QString::fromLatin1(item));
    ASSERT_GE(index, 0) << item;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  QtProgram program;
};

TEST_F(ShellStartTest, ChoosingASiteAndContinuingThroughTheWidgetsOpensTheMainWindows) {
  FormView* demo = program.views.View("frmDemo");
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(demo->isVisible());
  const QPoint off_centre = demo->geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
  EXPECT_LE(off_centre.manhattanLength(), 2) << "centred, up to rounding";
  auto* resume = program.Find<QPushButton>("frmDemo", "Command1");
  ASSERT_NE(resume, nullptr);
  EXPECT_FALSE(resume->isVisibleTo(demo));

  program.platform.calls.clear();
  ChooseInList("Pacific Poker");
  EXPECT_FALSE(resume->isVisibleTo(demo)) << "the client is missing";
  ASSERT_EQ(program.platform.calls.size(), 3u);
  EXPECT_EQ(program.platform.calls[1].service, "message");
  EXPECT_EQ(program.platform.calls[2].service, "open");

  ChooseInList("Other");
  ASSERT_TRUE(resume->isVisibleTo(demo));
  QTest::mouseClick(resume, Qt::LeftButton);

  EXPECT_EQ(program.views.View("frmDemo"), nullptr);
  ASSERT_NE(program.views.View("frmCards"), nullptr);
  ASSERT_NE(program.views.View("frmHand"), nullptr);
  EXPECT_TRUE(program.views.View("frmCards")->isVisible());
  EXPECT_TRUE(program.views.View("frmHand")->isVisible());
  EXPECT_EQ(program.Find<QComboBox>("frmCards", "cmbNoPlayers")->currentText(), QString::fromLatin1("10"));
  EXPECT_FALSE(program.app.Ended());
}

}  // namespace
}  // namespace tavrin::qt
