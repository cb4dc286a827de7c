#include "later_streets/streets.h"

#include <memory>

#include "board/windows.h"
#include "later_streets/river_street.h"
#include "later_streets/turn_street.h"

namespace tavrin::later_streets {

void BindTurnAndRiverStreets(forms::Form& hand, forms::Application& app) {
  auto turn = std::make_shared<TurnStreet>(hand);
  hand["txtTurn"].OnChange([turn] { turn->Answer(); });
  auto river = std::make_shared<RiverStreet>(hand);
  const forms::Control& river_card = hand["txtRiver"];
  hand["txtRiver"].OnChange([&app, &river_card, river] {
    // With all seven cards in, there is nothing left to pick.
    if (!river_card.text().empty()) app.Hide(board::kCardList);
    river->Answer();
  });
}

}  // namespace tavrin::later_streets
