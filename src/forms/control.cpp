/*
 * Holds a control's changing state, seeded from its design, and passes each change to the
 * observers; only a text write also runs the change handler.
 */
#include "forms/control.h"

namespace tavrin::forms {

Control::Control(ControlDesign design)
    : design_(std::move(design)),
      text_(design_.text),
      visible_(design_.visible),
      enabled_(design_.enabled),
      fore_(design_.fore) {}

void Control::SetText(const std::string& text) {
  text_ = text;
  // Observers see the new text before the handler runs, so a handler that writes the text again
  // notifies them a second time, nested inside this call.
  Notify();
  if (on_change_) on_change_();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  Notify();
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Notify();
}

void Control::SetForeColor(const Color& color) {
  fore_ = color;
  Notify();
}

void Control::RaiseClick() {
  if (on_click_) on_click_();
}

void Control::RaiseMenuClick(int index) {
  if (on_menu_click_) on_menu_click_(index);
}

void Control::Notify() {
  for (const auto& observer : observers_) observer(*this);
}

}  // namespace tavrin::forms
