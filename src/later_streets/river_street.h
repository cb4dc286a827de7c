#pragma once

#include "forms/form.h"
#include "later_streets/hand_fields.h"

namespace tavrin::later_streets {

// The river street of one hand window, its fields found once.
class RiverStreet {
 public:
  explicit RiverStreet(forms::Form& hand) : fields_(hand) {}

  // Answers the river card from the turn's advice and the outs memory: tries
  // the river's decision list in order until a step writes its answer into
  // txtAdvice. It leaves the outs memory as it is. Returns the name of the
  // step that answered.
  const char* Answer();

 private:
  HandFields fields_;
};

// The same, once, for a window whose street is not kept.
const char* AnswerRiver(forms::Form& hand);

}  // namespace tavrin::later_streets
