#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "qt/desktop_program.h"
#include "qt/player.h"
#include "qt/qt_program.h"

namespace tavrin::qt {
namespace {

// Run()'s result when the program went on into Qt's event loop.
constexpr int kEnteredEventLoop = 99;

// Keeps the name of every top-level window but a message box that is shown.
class WindowShowings : public QObject {
 public:
  WindowShowings() { QApplication::instance()->installEventFilter(this); }

  std::vector<std::string> names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow() &&
        qobject_cast<QMessageBox*>(widget) == nullptr) {
      names.push_back(widget->objectName().toStdString());
    }
    return false;
  }
};

TEST(SmallScreen, TheProgramShowsTheScreenMessageAndEndsWithoutAWindowOrItsEventLoop) {
  // Started as main() starts it, on an offscreen screen of 800 x 600 pixels.
  int argc = 3;
  char name[] = "tavrin";
  char platform_option[] = "-platform";
  std::string platform = std::string("offscreen:configfile=") + TAVRIN_TEST_SCREEN;
  char* argv[] = {name, platform_option, platform.data(), nullptr};
  QApplication qt_app(argc, argv);
  DesktopProgram program;

  WindowShowings showings;
  // Once the message is answered no event loop of the program may run: should
  // one run, this stops it within moments, so that a program waiting in an
  // empty event loop fails instead of hanging. It repeats because its first
  // tick may still fall in the closing message box's own loop.
  QTimer event_loop_watch;
  QObject::connect(&event_loop_watch, &QTimer::timeout, [] { QCoreApplication::exit(kEnteredEventLoop); });
  std::vector<std::pair<QString, QString>> messages;
  const WhenOpen answer([&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return false;
    messages.emplace_back(box->windowTitle(), box->text());
    event_loop_watch.start(500);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->reject();
    }
    return false;
  });

  EXPECT_EQ(program.Run(), 0) << kEnteredEventLoop << " means it waited in its event loop";
  ASSERT_EQ(messages.size(), 1u) << "the screen message, once";
  EXPECT_EQ(messages[0].first.toStdString(), "Tavrin Screen Settings");
  EXPECT_EQ(messages[0].second.toStdString(),
            "We recommend that your screen resolution settings are atleast 1024 x 768 "
            "so your poker software and Tavrin fit conveniently together on the screen.  "
            "Please exit this program, right click on your desktop, select Properties, then select "
            "Settings.  Adjust the screen resolution to 1024 x 768 and click Apply.  This will correct your "
            "screen settings.");
  EXPECT_EQ(showings.names, std::vector<std::string>{}) << "no window of the program ever opens";
  for (const char* window : {"frmDemo", "frmCards", "frmHand"}) {
    EXPECT_EQ(ShownWindow(window), nullptr) << window;
  }
}

}  // namespace
}  // namespace tavrin::qt
