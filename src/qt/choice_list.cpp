/*
 * Passes QComboBox activations on to the callback given at construction, except while typing_ is
 * set. The key and focus-out handlers set typing_ only while the base class handles the event.
 */
#include "qt/choice_list.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace tavrin::qt {
namespace {

bool MovesToAnotherItem(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

}  // namespace

ChoiceList::ChoiceList(QWidget* parent, Chosen chosen) : QComboBox(parent) {
  connect(this, &QComboBox::activated, this, [this, chosen = std::move(chosen)](int index) {
    if (!typing_) chosen(itemText(index));
  });
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  // Up, Down, PageUp and PageDown keep typing_ false, so they still count as choices.
  const QScopedValueRollback<bool> typing(typing_, isEditable() && !MovesToAnotherItem(event->key()));
  QComboBox::keyPressEvent(event);
}

void ChoiceList::focusOutEvent(QFocusEvent* event) {
  const QScopedValueRollback<bool> typing(typing_, isEditable());
  QComboBox::focusOutEvent(event);
}

}  // namespace tavrin::qt
