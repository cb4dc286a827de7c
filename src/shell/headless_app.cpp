/*
 * Runs the core without a display, so that tests can reach controls by name. Input goes through
 * Clickable, which looks up an existing form without creating one and refuses hidden windows and
 * hidden or disabled controls before passing the input to app_. Reads go through Read, which
 * throws for a form that is not open. Windows are registered at construction, and Start opens the
 * first one.
 */
#include "shell/headless_app.h"

#include <stdexcept>

#include "shell/program.h"

namespace tavrin::shell {

HeadlessApp::HeadlessApp() : app_(platform_) { RegisterWindows(app_); }

void HeadlessApp::Start() { StartProgram(app_); }

// Returns null when the window does not exist or is not shown, or when the control is not visible
// or not enabled.
forms::Control* HeadlessApp::Clickable(const std::string& form, const std::string& control) {
  forms::Form* window = app_.Existing(form);
  if (window == nullptr || !window->shown()) return nullptr;
  forms::Control& target = (*window)[control];
  if (!target.visible() || !target.enabled()) return nullptr;
  return &target;
}

bool HeadlessApp::Click(const std::string& form, const std::string& control) {
  forms::Control* target = Clickable(form, control);
  if (target != nullptr) app_.Click(*target);
  return target != nullptr;
}

bool HeadlessApp::Choose(const std::string& form, const std::string& list, const std::string& item) {
  forms::Control* target = Clickable(form, list);
  if (target != nullptr) app_.Choose(*target, item);
  return target != nullptr;
}

bool HeadlessApp::MenuClick(const std::string& form, const std::string& toolbar, int index) {
  forms::Control* target = Clickable(form, toolbar);
  if (target != nullptr) app_.MenuClick(*target, index);
  return target != nullptr;
}

// Unlike the input methods, closing is passed on without checking that the window is shown.
void HeadlessApp::Close(const std::string& form) { app_.Close(form); }

const forms::Control& HeadlessApp::Read(const std::string& form, const std::string& control) const {
  forms::Form* window = app_.Existing(form);
  if (window == nullptr) throw std::logic_error(form + " is not open");
  return (*window)[control];
}

const std::string& HeadlessApp::Text(const std::string& form, const std::string& control) const {
  return Read(form, control).text();
}

bool HeadlessApp::Visible(const std::string& form, const std::string& control) const {
  return Read(form, control).visible();
}

bool HeadlessApp::Enabled(const std::string& form, const std::string& control) const {
  return Read(form, control).enabled();
}

bool HeadlessApp::IsShown(const std::string& form) const {
  forms::Form* window = app_.Existing(form);
  return window != nullptr && window->shown();
}

}  // namespace tavrin::shell
