#pragma once

#include "forms/application.h"

namespace tavrin::shell {

// Makes every window of the program known to the application, each with the
// handlers of all the parts that react to its controls.
void RegisterWindows(forms::Application& app);

// Opens the program's first window.
void StartProgram(forms::Application& app);

}  // namespace tavrin::shell
