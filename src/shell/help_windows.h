#pragma once

#include <memory>
#include <string>

#include "forms/application.h"

namespace tavrin::shell {

inline constexpr const char* kInstructionsWindow = "frmInstruct";
inline constexpr const char* kAboutWindow = "frmAbout";
inline constexpr int kTellCount = 8;

// frmTell1 to frmTell8, built once; number: 1 to kTellCount.
const std::string& TellWindow(int number);

// These windows only show their texts and pictures; they run no code.
std::unique_ptr<forms::Form> CreateInstructionsWindow();
std::unique_ptr<forms::Form> CreateAboutWindow();
// number: 1 to kTellCount.
std::unique_ptr<forms::Form> CreateTellWindow(int number);

}  // namespace tavrin::shell
