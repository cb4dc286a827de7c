#include "forms/application.h"

#include <stdexcept>

namespace tavrin::forms {

// Marks an action in progress. When the outermost action ends, the windows
// discarded during it are destroyed, unless the scope only keeps them alive.
class Application::ActionScope {
 public:
  ActionScope(Application& app, bool destroys_discarded) : app_(app), destroys_(destroys_discarded) {
    ++app_.action_depth_;
  }
  ~ActionScope() {
    if (--app_.action_depth_ == 0 && destroys_) app_.discarded_.clear();
  }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

 private:
  Application& app_;
  bool destroys_;
};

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
  {
    const ActionScope keep_alive(*this, false);
    form.RaiseLoad();
  }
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
    // The end is known before anyone hears of the last window going.
    if (open_.empty()) ended_ = true;
    discarded->SetShown(false);
    if (listener_ != nullptr) listener_->FormUnloaded(*discarded);
    discarded_.push_back(std::move(discarded));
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
  const ActionScope scope(*this, true);
  action();
}

}  // namespace tavrin::forms
