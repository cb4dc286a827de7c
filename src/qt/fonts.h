#pragma once

namespace tavrin::qt {

// Maps the design's font families to close ones the desktop has, once for
// the whole program.
void SetUpFontSubstitutes();

}  // namespace tavrin::qt
