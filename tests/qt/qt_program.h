#pragma once

#include <QApplication>
#include <QWidget>

#include "forms/application.h"
#include "forms/platform.h"
#include "qt/front_end.h"
#include "qt/form_view.h"
#include "shell/program.h"

namespace tavrin::qt {

// The whole program with its Qt views, on Qt's offscreen platform and the
// recording desktop services.
class QtProgram {
 public:
  QtProgram() : app(platform), views(app) { shell::RegisterWindows(app); }

  static QApplication& EnsureQt() {
    static int argc = 1;
    static char name[] = "tavrin-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* qt_app = new QApplication(argc, argv);
    return *qt_app;
  }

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
