#pragma once

#include "forms/form.h"

namespace tavrin::later_streets {

// Answers the turn card from what the flop left in the hand window: tries the
// turn's decision list in order until a step writes its answer into
// txtAdvice, updating the outs memory for the river on the way. Returns the
// name of the step that answered.
const char* AnswerTurn(forms::Form& hand);

}  // namespace tavrin::later_streets
