#include "shell/program.h"

#include "board/windows.h"
#include "flop/flop_street.h"
#include "later_streets/streets.h"

namespace tavrin::shell {

void RegisterWindows(forms::Application& app) {
  app.Register(board::kHandWindow, [](forms::Application& app) {
    auto hand = board::CreateHandWindow(app);
    flop::BindFlopStreet(*hand, app);
    later_streets::BindTurnAndRiverStreets(*hand, app);
    return hand;
  });
  app.Register(board::kCardList, [](forms::Application& app) { return board::CreateCardList(app); });
}

void StartProgram(forms::Application& app) {
  app.Run([&app] { app.Show(board::kCardList); });
}

}  // namespace tavrin::shell
