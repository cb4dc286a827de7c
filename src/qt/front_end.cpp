/*
 * Listens for the core creating and unloading forms, and keeps one owned FormView per form name in
 * views_. An unloaded form's view is detached before its deletion is deferred. The destructor
 * unregisters from the core, then detaches and deletes every view that is left.
 */
#include "qt/front_end.h"

#include <QApplication>

#include "qt/form_view.h"

namespace tavrin::qt {

QtFrontEnd::QtFrontEnd(forms::Application& app) : app_(app) { app_.SetListener(this); }

QtFrontEnd::~QtFrontEnd() {
  app_.SetListener(nullptr);
  for (auto& [name, view] : views_) {
    view->Detach();
    delete view;
  }
}

void QtFrontEnd::FormCreated(forms::Form& form) { views_[form.name()] = new FormView(app_, form); }

void QtFrontEnd::FormUnloaded(forms::Form& form) {
  auto found = views_.find(form.name());
  if (found != views_.end()) {
    found->second->Detach();
    found->second->hide();
    found->second->deleteLater();
    views_.erase(found);
  }
  // The event loop stops once the action that closed the last window has
  // returned to it.
  if (app_.Ended()) QCoreApplication::exit(0);
}

FormView* QtFrontEnd::View(const std::string& form) const {
  auto found = views_.find(form);
  return found == views_.end() ? nullptr : found->second;
}

QWidget* QtFrontEnd::MessageOwner() const {
  // Otherwise it takes the first visible view in name order, or null when none is visible.
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& [name, view] : views_) {
    if (view->isVisible()) return view;
  }
  return nullptr;
}

}  // namespace tavrin::qt
