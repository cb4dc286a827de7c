#include <QApplication>

#include "forms/application.h"
#include "qt/fonts.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
  QApplication qt_app(argc, argv);
  // The program ends when its own windows say so, not when Qt sees none.
  QApplication::setQuitOnLastWindowClosed(false);
  tavrin::qt::SetUpFontSubstitutes();

  tavrin::qt::QtFrontEnd* front_end = nullptr;
  tavrin::qt::QtPlatform platform([&front_end] { return front_end ? front_end->MessageOwner() : nullptr; });
  tavrin::forms::Application app(platform);
  tavrin::qt::QtFrontEnd views(app);
  front_end = &views;

  tavrin::shell::RegisterWindows(app);
  tavrin::shell::StartProgram(app);
  if (app.Ended()) return 0;
  return QApplication::exec();
}
