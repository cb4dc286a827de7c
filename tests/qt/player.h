#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

namespace tavrin::qt {

// Where the style puts a part of a drop-down list, such as its arrow or its
// edit field.
inline QRect ListPart(const QComboBox& list, QStyle::SubControl part) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.subControls = QStyle::SC_All;
  return list.style()->subControlRect(QStyle::CC_ComboBox, &option, part, &list);
}

// Opens the drop-down list with a click on its arrow and clicks the item, as
// a player chooses with the mouse.
inline void ChooseFromOpenList(QComboBox& list, const QString& item) {
  QTest::mouseClick(&list, Qt::LeftButton, {}, ListPart(list, QStyle::SC_ComboBoxArrow).center());
  QAbstractItemView* shown = list.view();
  ASSERT_TRUE(shown->isVisible()) << "the list opens";
  const int row = list.findText(item);
  ASSERT_GE(row, 0) << item.toStdString();
  const QPoint at = shown->visualRect(list.model()->index(row, list.modelColumn())).center();
  QTest::mouseMove(shown->viewport(), at);
  QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(shown->isVisible()) << "choosing closes the list";
}

// Acts on a window that opens in an event loop of its own, such as a modal
// message box or a drop-down menu, as soon as it is open: `act` is tried
// every few milliseconds while Qt runs events, until it returns true.
class WhenOpen {
 public:
  explicit WhenOpen(std::function<bool()> act) : act_(std::move(act)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (act_()) poll_.stop();
    });
    poll_.start(5);
  }

 private:
  std::function<bool()> act_;
  QTimer poll_;
};

}  // namespace tavrin::qt
