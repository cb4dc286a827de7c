#include "flop/flop_street.h"

#include "board/windows.h"

namespace tavrin::flop {

void BindFlopStreet(forms::Form& hand, forms::Application& app) {
  hand["txtFlop3"].OnChange([&app, &hand] {
    hand["txtAdvice"].SetText("");
    board::StoreRankCode(app, "Flop3");
  });
}

}  // namespace tavrin::flop
