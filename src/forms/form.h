#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/control.h"

namespace tavrin::forms {

// Everything about a window that its design fixes.
struct FormDesign {
  std::string name;
  std::string caption;
  Twips client;  // left and top of the client area on the screen; ignored when centred
  bool centred = false;
  Color back = kGreen;
  Font font;
  bool close_button = true;
  bool taskbar = false;
  std::string icon;     // asset name, empty for none
  std::string picture;  // asset drawn at the top left of the client area, empty for none
};

// A window: its controls, found by name, and its load and unload events.
class Form {
 public:
  using Handler = std::function<void()>;

  explicit Form(FormDesign design);
  // Windows with handles to their controls derive from Form.
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormDesign& design() const { return design_; }
  const std::string& name() const { return design_.name; }

  Control& Add(ControlDesign design);
  // The control of that name; a name the design lacks is a programming error
  // and throws std::out_of_range.
  Control& operator[](const std::string& name) const;
  Control* Find(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  bool shown() const { return shown_; }
  void SetShown(bool shown);

  void OnLoad(Handler handler) { on_load_ = std::move(handler); }
  void OnUnload(Handler handler) { on_unload_ = std::move(handler); }
  void RaiseLoad();
  void RaiseUnload();

  void AddShownObserver(std::function<void(const Form&)> observer) {
    shown_observers_.push_back(std::move(observer));
  }

 private:
  FormDesign design_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unordered_map<std::string, Control*> by_name_;
  bool shown_ = false;
  Handler on_load_;
  Handler on_unload_;
  std::vector<std::function<void(const Form&)>> shown_observers_;
};

}  // namespace tavrin::forms
