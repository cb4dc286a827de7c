#pragma once

#include "forms/application.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"

namespace tavrin::qt {

// Readies the running QApplication for the program's windows: fonts that
// stand in for the design's, and an event loop that only the program's own
// end quits, not Qt's count of visible windows.
void SetUpDesktop();

// The whole program in real windows: every window of the core with its Qt
// view, and the desktop's own services. A QApplication must exist.
class DesktopProgram {
 public:
  DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Opens the first window and runs Qt's event loop until the program ends;
  // returns the exit code.
  int Run();

 private:
  QtPlatform platform_;
  forms::Application app_;
  QtFrontEnd views_;
};

}  // namespace tavrin::qt
