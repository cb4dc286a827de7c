#pragma once

#include "forms/form.h"
#include "later_streets/hand_fields.h"

namespace tavrin::later_streets {

// The turn street of one hand window, its fields found once.
class TurnStreet {
 public:
  explicit TurnStreet(forms::Form& hand) : fields_(hand) {}

  // Answers the turn card from what the flop left in the hand window: tries
  // the turn's decision list in order until a step writes its answer into
  // txtAdvice, updating the outs memory for the river on the way. Returns the
  // name of the step that answered.
  const char* Answer();

 private:
  HandFields fields_;
};

// The same, once, for a window whose street is not kept.
const char* AnswerTurn(forms::Form& hand);

}  // namespace tavrin::later_streets
