#include "forms/application.h"

#include <stdexcept>

namespace tavrin::forms {

void Application::Register(const std::string& name, FormFactory factory) {
  factories_[name] = std::move(factory);
}

Form& Application::Get(const std::string& name) {
  if (Form* form = Existing(name)) return *form;
  auto factory = factories_.find(name);
  if (factory == factories_.end()) throw std::out_of_range("no window named " + name);
  ended_ = false;
  Form& form = *(open_[name] = factory->second(*this));
  if (listener_ != nullptr) listener_->FormCreated(form);
  // The load event may unload the window again. It then stays alive until an
  // outermost action ends after this call, not at the end of the load event,
  // so the caller's reference remains valid also outside any action.
  ++action_depth_;
  try {
    form.RaiseLoad();
  } catch (...) {
    --action_depth_;
    throw;
  }
  --action_depth_;
  return form;
}

Form* Application::Existing(const std::string& name) const {
  auto found = open_.find(name);
  return found == open_.end() ? nullptr : found->second.get();
}

void Application::Show(const std::string& name) { Get(name).SetShown(true); }

void Application::Hide(const std::string& name) { Get(name).SetShown(false); }

void Application::Unload(const std::string& name) {
  Form* form = Existing(name);
  if (form == nullptr) return;
  Run([&] {
    form->RaiseUnload();
    auto found = open_.find(name);
    if (found == open_.end() || found->second.get() != form) return;  // unloaded inside its own event
    std::unique_ptr<Form> discarded = std::move(found->second);
    open_.erase(found);
    discarded->SetShown(false);
    if (listener_ != nullptr) listener_->FormUnloaded(*discarded);
    discarded_.push_back(std::move(discarded));
    if (open_.empty()) ended_ = true;
  });
}

void Application::Click(Control& control) {
  Run([&control] { control.RaiseClick(); });
}

void Application::MenuClick(Control& control, int index) {
  Run([&control, index] { control.RaiseMenuClick(index); });
}

void Application::Choose(Control& list, const std::string& item) {
  Run([&list, &item] {
    list.SetText(item);
    list.RaiseClick();
  });
}

void Application::Close(const std::string& form) { Unload(form); }

void Application::Run(const std::function<void()>& action) {
  ++action_depth_;
  try {
    action();
  } catch (...) {
    if (--action_depth_ == 0) discarded_.clear();
    throw;
  }
  if (--action_depth_ == 0) discarded_.clear();
}

}  // namespace tavrin::forms
