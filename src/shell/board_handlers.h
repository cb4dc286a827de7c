#pragma once

#include "forms/application.h"

namespace tavrin::shell {

// The help menu and the eight character pictures of the card list.
void BindHelpMenuAndTells(forms::Form& cards, forms::Application& app);

// The forum label of the hand window, and its unload, which ends the program.
void BindForumAndExit(forms::Form& hand, forms::Application& app);

}  // namespace tavrin::shell
