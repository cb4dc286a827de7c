#pragma once

#include <span>

namespace tavrin::later_streets {

// A step of a street's decision list: it writes the street's answer and
// returns true, or passes, returning false.
template <typename Run>
struct DecisionStep {
  const char* name;
  bool (*answer)(Run& run);
};

// Tries the steps in order; the name of the step that answered, or nullptr
// when none did.
template <typename Run>
const char* RunDecisionList(std::span<const DecisionStep<Run>> steps, Run& run) {
  for (const DecisionStep<Run>& step : steps) {
    if (step.answer(run)) return step.name;
  }
  return nullptr;
}

}  // namespace tavrin::later_streets
