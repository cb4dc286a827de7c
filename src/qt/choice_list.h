#pragma once

#include <functional>

#include <QComboBox>

namespace tavrin::qt {

// A drop-down list that reports only the choice of an item: a click on an
// item of the open list, or an arrow key while the list is closed. Text
// typed into an editable list is no choice, even when it matches an item and
// the player presses Enter or leaves the field.
class ChoiceList : public QComboBox {
 public:
  using Chosen = std::function<void(const QString& item)>;

  ChoiceList(QWidget* parent, Chosen chosen);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // QComboBox activates the item that typed text matches; while it handles
  // typing, its activations are not passed on.
  bool typing_ = false;
};

}  // namespace tavrin::qt
