#pragma once

#include <memory>

#include "forms/application.h"

namespace tavrin::shell {

inline constexpr const char* kStartupWindow = "frmDemo";

// The start-up window with its handlers: the screen test on load, the
// poker-site choice, Continue and the three links.
std::unique_ptr<forms::Form> CreateStartupWindow(forms::Application& app);

}  // namespace tavrin::shell
