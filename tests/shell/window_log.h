/*
 * A test listener that the application tells about form creation and unloading; it stores form
 * names for tests to compare.
 */
#pragma once

#include <string>
#include <vector>

#include "forms/application.h"

namespace tavrin::shell {

// Records which windows were created, shown and unloaded, in order.
class WindowLog : public forms::Application::Listener {
 public:
  void FormCreated(forms::Form& form) override {
    created.push_back(form.name());
    // The observer is attached as each form is created, and it records only notifications in which
    // the form is shown, so hiding adds nothing.
    form.AddShownObserver([this](const forms::Form& shown) {
      if (shown.shown()) this->shown.push_back(shown.name());
    });
  }
  void FormUnloaded(forms::Form& form) override { unloaded.push_back(form.name()); }

  std::vector<std::string> created;
  std::vector<std::string> shown;
  std::vector<std::string> unloaded;
};

}  // namespace tavrin::shell
