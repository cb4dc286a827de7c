#include "later_streets/streets.h"

#include "board/windows.h"
#include "later_streets/river_street.h"
#include "later_streets/turn_street.h"

namespace tavrin::later_streets {

void BindTurnAndRiverStreets(forms::Form& hand, forms::Application& app) {
  hand["txtTurn"].OnChange([&hand] { AnswerTurn(hand); });
  hand["txtRiver"].OnChange([&app, &hand] {
    // With all seven cards in, there is nothing left to pick.
    if (!hand["txtRiver"].text().empty()) app.Hide(board::kCardList);
    AnswerRiver(hand);
  });
}

}  // namespace tavrin::later_streets
