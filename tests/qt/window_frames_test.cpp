#include <gtest/gtest.h>

#include <QWindow>

#include "qt_program.h"

namespace tavrin::qt {
namespace {

// What each window asks of the window manager: a title bar, a close box only
// where its design has one, no minimise or maximise box, and a task bar
// button for the hand window alone.
TEST(WindowFrames, EachWindowAsksForItsDesignedFrame) {
  struct Case {
    const char* window;
    bool close_box;
    bool taskbar;
  };
  for (const Case& expected : {Case{"frmDemo", true, false}, Case{"frmHand", true, true},
                               Case{"frmCards", false, false}, Case{"frmInstruct", true, false},
                               Case{"frmAbout", true, false}, Case{"frmTell1", true, false}}) {
    SCOPED_TRACE(expected.window);
    QtProgram program;
    program.app.Show(expected.window);
    const QWindow* shown = program.views.View(expected.window)->windowHandle();
    ASSERT_NE(shown, nullptr);
    const Qt::WindowFlags flags = shown->flags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "the buttons are the program's choice";
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), expected.close_box);
    EXPECT_FALSE(flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(shown->type() == Qt::Window, expected.taskbar);
  }
}

}  // namespace
}  // namespace tavrin::qt
