#pragma once

#include <map>
#include <string>

#include "forms/application.h"

class QWidget;

namespace tavrin::qt {

class FormView;

// Gives every window of the core a view while it exists, and ends the Qt
// event loop once the core has no window left.
class QtFrontEnd : public forms::Application::Listener {
 public:
  explicit QtFrontEnd(forms::Application& app);
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  void FormCreated(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;

  // The view of a window that exists, or null.
  FormView* View(const std::string& form) const;
  // The window a message box belongs to.
  QWidget* MessageOwner() const;

 private:
  forms::Application& app_;
  std::map<std::string, FormView*> views_;
};

}  // namespace tavrin::qt
