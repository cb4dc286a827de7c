#pragma once

#include <string>

#include <QApplication>
#include <QWidget>

#include "forms/application.h"
#include "forms/platform.h"
#include "qt/desktop_program.h"
#include "qt/form_view.h"
#include "qt/front_end.h"
#include "shell/program.h"

namespace tavrin::qt {

// The one QApplication of the test program: Qt's offscreen platform with one
// screen of 1024 x 768 pixels, set up as the program sets up the desktop.
inline QApplication& EnsureQt() {
  static int argc = 3;
  static char name[] = "tavrin-tests";
  static char platform_option[] = "-platform";
  static std::string platform = std::string("offscreen:configfile=") + TAVRIN_TEST_SCREEN;
  static char* argv[] = {name, platform_option, platform.data(), nullptr};
  static QApplication* qt_app = [] {
    auto* created = new QApplication(argc, argv);
    SetUpDesktop();
    return created;
  }();
  return *qt_app;
}

// The shown top-level window of that name, or null.
inline QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

// The whole program with its Qt views, on the recording desktop services.
class QtProgram {
 public:
  QtProgram() : app(platform), views(app) { shell::RegisterWindows(app); }

  template <typename Widget>
  Widget* Find(const char* form, const char* control) const {
    FormView* view = views.View(form);
    return view == nullptr ? nullptr : view->findChild<Widget*>(QString::fromLatin1(control));
  }

  QApplication& qt = EnsureQt();
  forms::RecordingPlatform platform;
  forms::Application app;
  QtFrontEnd views;
};

}  // namespace tavrin::qt
