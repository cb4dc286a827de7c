#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/look.h"

namespace tavrin::forms {

enum class ControlKind {
  TextBox,   // text field; also the card buttons and the hidden memory fields
  Label,
  Picture,   // picture box
  Image,     // image, also used as a picture button
  ComboBox,  // drop-down list
  Button,    // command button
  Toolbar,   // toolbar with one drop-down button
  Frame,
  Line,      // place holds the start point (left, top) and end point (width, height)
};

// Everything about a control that its window's design fixes.
struct ControlDesign {
  std::string name;
  ControlKind kind = ControlKind::TextBox;
  Twips place;
  std::string container;  // name of the frame it sits in; empty: the window
  std::optional<Font> font;  // empty: the window's font
  Color fore = kWindowText;
  std::optional<Color> back;  // empty: the toolkit's default for the kind
  Align align = Align::Left;
  std::string tooltip;
  std::string picture;  // asset name, empty for none
  bool stretch = false;     // stretch the picture to the control's size
  bool multiline = false;
  bool vertical_scroll = false;
  bool locked = false;      // the player cannot type into it
  bool editable = false;    // a drop-down list whose text can be typed
  int line_width = 1;       // pixels, for lines
  std::vector<std::string> items;  // list items, or a toolbar button's menu items
  std::string text;         // text or caption at design time
  bool visible = true;
  bool enabled = true;
};

// A control of a window: its fixed design and its changing state. Every write
// of the text raises the change event at once, also a write that leaves the
// text as it was; the handler runs to completion before the write returns.
class Control {
 public:
  using Handler = std::function<void()>;
  using MenuHandler = std::function<void(int index)>;
  using Observer = std::function<void(const Control&)>;

  explicit Control(ControlDesign design);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlDesign& design() const { return design_; }
  const std::string& name() const { return design_.name; }
  ControlKind kind() const { return design_.kind; }

  const std::string& text() const { return text_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  const Color& fore_color() const { return fore_; }

  void SetText(const std::string& text);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void SetForeColor(const Color& color);

  void OnChange(Handler handler) { on_change_ = std::move(handler); }
  void OnClick(Handler handler) { on_click_ = std::move(handler); }
  void OnMenuClick(MenuHandler handler) { on_menu_click_ = std::move(handler); }
  bool HasClickHandler() const { return static_cast<bool>(on_click_); }

  // Runs the bound handler, if any, as the toolkit would on a click.
  void RaiseClick();
  void RaiseMenuClick(int index);

  // Views redraw through observers; handlers never use them.
  void AddObserver(Observer observer) { observers_.push_back(std::move(observer)); }

 private:
  void Notify();

  ControlDesign design_;
  std::string text_;
  bool visible_;
  bool enabled_;
  Color fore_;
  Handler on_change_;
  Handler on_click_;
  MenuHandler on_menu_click_;
  std::vector<Observer> observers_;
};

}  // namespace tavrin::forms
