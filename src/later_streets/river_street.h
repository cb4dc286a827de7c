#pragma once

#include "board/windows.h"

namespace tavrin::later_streets {

// The river street of one hand window.
class RiverStreet {
 public:
  explicit RiverStreet(const board::HandControls& hand) : hand_(hand) {}

  // Answers the river card from the turn's advice and the outs memory: tries
  // the river's decision list in order until a step writes its answer into
  // txtAdvice. It leaves the outs memory as it is. Returns the name of the
  // step that answered.
  const char* Answer() const;

 private:
  const board::HandControls& hand_;
};

}  // namespace tavrin::later_streets
