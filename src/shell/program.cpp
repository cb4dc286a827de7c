/*
 * Registers a factory for every window under its name and starts the program from the start-up
 * window. The hand window's factory builds the window, then binds the pre-flop, flop,
 * turn-and-river and exit handlers to its controls before returning it, so a window created by
 * name always arrives wired. The card list gets the help-menu and tell handlers. StartProgram asks
 * for the start-up window by name, so RegisterWindows has to run first.
 */
#include "shell/program.h"

#include "board/windows.h"
#include "flop/flop_street.h"
#include "later_streets/streets.h"
#include "preflop/preflop_street.h"
#include "shell/board_handlers.h"
#include "shell/help_windows.h"
#include "shell/startup_window.h"

namespace tavrin::shell {

void RegisterWindows(forms::Application& app) {
  app.Register(kStartupWindow, [](forms::Application& app) { return CreateStartupWindow(app); });
  // Binding happens inside the factory, so a hand window that is unloaded and created again gets
  // its handlers again.
  app.Register(board::kHandWindow, [](forms::Application& app) {
    auto hand = board::CreateHandWindow(app);
    preflop::BindPreFlopStreet(hand->controls(), app);
    flop::BindFlopStreet(hand->controls());
    later_streets::BindTurnAndRiverStreets(hand->controls(), app);
    BindForumAndExit(*hand, app);
    return hand;
  });
  app.Register(board::kCardList, [](forms::Application& app) {
    auto cards = board::CreateCardList(app);
    BindHelpMenuAndTells(*cards, app);
    return cards;
  });
  app.Register(kInstructionsWindow, [](forms::Application&) { return CreateInstructionsWindow(); });
  app.Register(kAboutWindow, [](forms::Application&) { return CreateAboutWindow(); });
  // Each factory captures its own tell number by value, so the factory for tell 3 still builds
  // window 3 after the loop has moved on.
  for (int tell = 1; tell <= kTellCount; ++tell) {
    app.Register(TellWindow(tell), [tell](forms::Application&) { return CreateTellWindow(tell); });
  }
}

void StartProgram(forms::Application& app) {
  app.Run([&app] {
    // A screen that is too small ends the program inside the load event,
    // before the window is ever shown.
    app.Get(kStartupWindow);
    if (app.IsLoaded(kStartupWindow)) app.Show(kStartupWindow);
  });
}

}  // namespace tavrin::shell
