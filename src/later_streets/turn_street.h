#pragma once

#include "board/windows.h"

namespace tavrin::later_streets {

// The turn street of one hand window.
class TurnStreet {
 public:
  explicit TurnStreet(const board::HandControls& hand) : hand_(hand) {}

  // Answers the turn card from what the flop left in the hand window: tries
  // the turn's decision list in order until a step writes its answer into
  // txtAdvice, updating the outs memory for the river on the way. Returns the
  // name of the step that answered.
  const char* Answer() const;

 private:
  const board::HandControls& hand_;
};

}  // namespace tavrin::later_streets
