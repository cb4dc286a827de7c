#pragma once

#include <string>

#include "forms/form.h"

namespace tavrin::board {

// The small white captions both main windows use: "Verdana" 6.75 pt bold,
// white on the windows' green, left-aligned.
inline void AddCaption(forms::Form& form, const std::string& name, forms::Twips place, const std::string& text) {
  form.Add({.name = name,
            .kind = forms::ControlKind::Label,
            .place = place,
            .font = forms::Font{"Verdana", 6.75, true},
            .fore = forms::kWhite,
            .back = forms::kGreen,
            .text = text});
}

}  // namespace tavrin::board
