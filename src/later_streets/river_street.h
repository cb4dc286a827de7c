#pragma once

#include "forms/form.h"

namespace tavrin::later_streets {

// Answers the river card from the turn's advice and the outs memory: tries the
// river's decision list in order until a step writes its answer into
// txtAdvice. It leaves the outs memory as it is. Returns the name of the step
// that answered.
const char* AnswerRiver(forms::Form& hand);

}  // namespace tavrin::later_streets
