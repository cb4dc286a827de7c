/*
 * Attaches the core handlers for the card list's help menu and character pictures, and for the
 * hand window's forum label and unload. Clicking picture n shows tell window n and hides the
 * others.
 */
#include "shell/board_handlers.h"

#include <string>

#include "board/windows.h"
#include "shell/help_windows.h"
#include "shell/web_addresses.h"

namespace tavrin::shell {
namespace {

constexpr int kInstructionsItem = 1;

void ShowTell(forms::Application& app, int shown) {
  app.Show(TellWindow(shown));
  for (int tell = 1; tell <= kTellCount; ++tell) {
    if (tell != shown) app.Hide(TellWindow(tell));
  }
}

// Takes down every tell window, the about and instructions windows, and the card list.
void UnloadOtherWindows(forms::Application& app) {
  for (int tell = 1; tell <= kTellCount; ++tell) app.Unload(TellWindow(tell));
  app.Unload(kAboutWindow);
  app.Unload(kInstructionsWindow);
  app.Unload(board::kCardList);
}

}  // namespace

void BindHelpMenuAndTells(forms::Form& cards, forms::Application& app) {
  // Index 1 opens the instructions window; any other index opens the about window.
  cards["tbCards"].OnMenuClick([&app](int index) {
    app.Show(index == kInstructionsItem ? kInstructionsWindow : kAboutWindow);
  });
  for (int face = 1; face <= kTellCount; ++face) {
    cards["imgFace" + std::to_string(face)].OnClick([&app, face] { ShowTell(app, face); });
  }
}

void BindForumAndExit(forms::Form& hand, forms::Application& app) {
  hand["lblOPDF"].OnClick([&app] { app.platform().OpenWebPage(web::kForumPage); });
  hand.OnUnload([&app] { UnloadOtherWindows(app); });
}

}  // namespace tavrin::shell
