/*
 * Starts Qt, then runs the desktop program and returns its result.
 */
#include <QApplication>

#include "qt/desktop_program.h"

int main(int argc, char* argv[]) {
  QApplication qt_app(argc, argv);
  tavrin::qt::DesktopProgram program;
  return program.Run();
}
