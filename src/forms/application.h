#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/platform.h"

namespace tavrin::forms {

// Holds the program's windows, one of each at most. A window is created from
// its design the first time it is shown, hidden or one of its controls is
// touched, and its load event runs then; unloading discards it, and the next
// touch creates it afresh. The program has ended once an unload leaves no
// window.
class Application {
 public:
  using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;

  // The front end hears of windows coming and going through this. When the
  // last window goes, Ended() is already true as FormUnloaded runs.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void FormCreated(Form& form) = 0;
    virtual void FormUnloaded(Form& form) = 0;
  };

  explicit Application(Platform& platform) : platform_(platform) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Platform& platform() { return platform_; }

  void Register(const std::string& name, FormFactory factory);
  void SetListener(Listener* listener) { listener_ = listener; }

  // The window, created first when it does not exist.
  Form& Get(const std::string& name);
  Control& Field(const std::string& form, const std::string& control) {
    return Get(form)[control];
  }
  bool IsLoaded(const std::string& name) const { return open_.count(name) > 0; }
  // The window if it exists, without creating it.
  Form* Existing(const std::string& name) const;

  void Show(const std::string& name);
  void Hide(const std::string& name);
  // Runs the window's unload event and discards it; does nothing when the
  // window does not exist.
  void Unload(const std::string& name);
  bool Ended() const { return ended_; }

  // Entry points of the player's actions. A handler may unload the very
  // window it belongs to, so a discarded window is destroyed only after the
  // outermost action has returned.
  void Click(Control& control);
  void MenuClick(Control& control, int index);
  void Choose(Control& list, const std::string& item);  // sets the text, then clicks
  void Close(const std::string& form);
  void Run(const std::function<void()>& action);

 private:
  class ActionScope;

  Platform& platform_;
  Listener* listener_ = nullptr;
  std::map<std::string, FormFactory> factories_;
  std::map<std::string, std::unique_ptr<Form>> open_;
  std::vector<std::unique_ptr<Form>> discarded_;
  int action_depth_ = 0;
  bool ended_ = false;
};

}  // namespace tavrin::forms
