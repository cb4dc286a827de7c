#include "qt/desktop_program.h"

#include <QApplication>

#include "qt/fonts.h"
#include "shell/program.h"

namespace tavrin::qt {

void SetUpDesktop() {
  QApplication::setQuitOnLastWindowClosed(false);
  SetUpFontSubstitutes();
}

DesktopProgram::DesktopProgram()
    : platform_([this] { return views_.MessageOwner(); }), app_(platform_), views_(app_) {
  SetUpDesktop();
  shell::RegisterWindows(app_);
}

int DesktopProgram::Run() {
  shell::StartProgram(app_);
  // A screen that is too small ends the program before any window shows.
  if (app_.Ended()) return 0;
  return QApplication::exec();
}

}  // namespace tavrin::qt
