#include "later_streets/streets.h"

#include "board/windows.h"

namespace tavrin::later_streets {

void BindTurnAndRiverStreets(forms::Form& hand, forms::Application& app) {
  hand["txtRiver"].OnChange([&app, &hand] {
    // With all seven cards in, there is nothing left to pick.
    if (!hand["txtRiver"].text().empty()) app.Hide(board::kCardList);
    board::StoreRankCode(app, "River");
  });
}

}  // namespace tavrin::later_streets
