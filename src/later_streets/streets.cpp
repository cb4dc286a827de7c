#include "later_streets/streets.h"

#include "board/windows.h"
#include "later_streets/river_street.h"
#include "later_streets/turn_street.h"

namespace tavrin::later_streets {

void BindTurnAndRiverStreets(const board::HandControls& hand, forms::Application& app) {
  hand.slots[board::kTurn].text.OnChange([turn = TurnStreet(hand)] { turn.Answer(); });
  const forms::Control& river_card = hand.slots[board::kRiver].text;
  hand.slots[board::kRiver].text.OnChange([&app, &river_card, river = RiverStreet(hand)] {
    // With all seven cards in, there is nothing left to pick.
    if (!river_card.text().empty()) app.Hide(board::kCardList);
    river.Answer();
  });
}

}  // namespace tavrin::later_streets
