/*
 * Checks that every text the windows show fits whole inside its widget, measured with font metrics
 * and style geometry rather than by rendering. Each helper turns one kind of widget into a Drawn,
 * which pairs the rectangle the glyphs cover with the room the widget gives them. Both are worked
 * out the way that kind of widget lays out its text, and each test then requires the room to
 * contain the glyphs. DesignTexts walks every widget of the five windows once they are shown. The
 * hand test feeds frmHand the widest texts a hand produces, and the advice test scrolls through
 * long advice texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include "preflop/advice_texts.h"
#include "preflop/pocket_nicknames.h"
#include "player.h"
#include "qt_program.h"

namespace tavrin::qt {
namespace {

// A text as a widget draws it: where its glyphs fall and the part of the
// widget that shows them.
struct Drawn {
  // Window name and object name joined by a dot; this names a text in failure messages and in the
  // check that each kind was measured.
  std::string where;
  QString text;
  QFont font;
  QRectF glyphs;
  QRectF room;
};

// Builds a failure line of the form: where "text" in family Npx: glyphs (l, t)-(r, b), room (l,
// t)-(r, b).
std::string Describe(const Drawn& drawn) {
  auto box = [](const QRectF& r) {
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ")-(" + std::to_string(r.right()) +
           ", " + std::to_string(r.bottom()) + ")";
  };
  return drawn.where + " \"" + drawn.text.toStdString() + "\" in " + QFontInfo(drawn.font).family().toStdString() +
         " " + std::to_string(QFontInfo(drawn.font).pixelSize()) + "px: glyphs " + box(drawn.glyphs) + ", room " +
         box(drawn.room);
}

// One line of text whose line starts at line_top: the width the line takes
// and the height its glyphs take.
QRectF LineGlyphs(const QFont& font, const QString& text, qreal left, qreal line_top) {
  const QFontMetricsF metrics(font);
  // tightBoundingRect is relative to the baseline, so ink.top() is negative for glyphs that rise
  // above it.
  const QRectF ink = metrics.tightBoundingRect(text);
  // Converts to widget coordinates, e.g. a line top of 3, an ascent of 12 and an ink top of -9 put
  // the glyph top at 6.
  const qreal baseline = line_top + metrics.ascent();
  // The width is the advance rather than the ink width, while the height is the ink alone, so the
  // spacing above and below a line does not count.
  return QRectF(left, baseline + ink.top(), metrics.horizontalAdvance(text), ink.height());
}

QRectF CentredLine(const QFont& font, const QString& text, const QRectF& room) {
  // Centres by the font's line height: a room 20 high with a line height of 14 puts the line top 3
  // below the room's top.
  return LineGlyphs(font, text, room.left(), room.top() + (room.height() - QFontMetricsF(font).height()) / 2);
}

Drawn Label(const std::string& where, const QLabel& label, const QString& text) {
  const QRectF room = label.contentsRect();
  // Wrapped labels are measured with the room's width as the wrap limit; all other labels as a
  // single line from the contents' top-left.
  const QRectF glyphs = label.wordWrap()
                            ? QFontMetricsF(label.font()).boundingRect(room, Qt::AlignLeft | Qt::TextWordWrap, text)
                            : LineGlyphs(label.font(), text, room.left(), room.top());
  return {where, text, label.font(), glyphs, room};
}

Drawn Button(const std::string& where, const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // The style's contents rectangle: the part of the button left inside the bevel and padding.
  const QRectF room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  // The mnemonic marker is not drawn, so it is removed before measuring.
  const QString shown = QString(button.text()).remove(QLatin1Char('&'));
  return {where, shown, button.font(), CentredLine(button.font(), shown, room), room};
}

Drawn LineEdit(const std::string& where, const QLineEdit& edit, const QString& text) {
  // QLineEdit clips to its contents and starts the text 2 pixels in; the line
  // is centred with its height in whole pixels.
  const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
  const QRect clip = edit.rect().adjusted(frame, frame, -frame, -frame).marginsRemoved(edit.textMargins());
  // The +1 rounds a half pixel upward: a leftover of 7 gives a line top offset of 4, and a
  // leftover of 6 gives 3.
  const int line_top = clip.top() + (clip.height() - QFontMetrics(edit.font()).height() + 1) / 2;
  const QRectF room = QRectF(clip).adjusted(2, 0, -2, 0);
  return {where, text, edit.font(), LineGlyphs(edit.font(), text, room.left(), line_top), room};
}

std::vector<Drawn> ListItems(const std::string& where, const QComboBox& list) {
  // Each item is measured as if it were the current one, centred in the closed list's edit field
  // with the same 2-pixel inset as a line edit.
  const QRectF room = QRectF(ListPart(list, QStyle::SC_ComboBoxEditField)).adjusted(2, 0, -2, 0);
  std::vector<Drawn> items;
  for (int item = 0; item < list.count(); ++item) {
    const QString text = list.itemText(item);
    items.push_back({where, text, list.font(), CentredLine(list.font(), text, room), room});
  }
  return items;
}

Drawn FrameTitle(const std::string& where, const QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  // The label rectangle the style reserves for the title; the title is centred within it.
  const QRectF label =
      frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
  // The room is clipped to the group box itself, so a title the style lets stick out counts as cut
  // off.
  const QRectF room = label.intersected(frame.rect());
  return {where, frame.title(), frame.font(), CentredLine(frame.font(), frame.title(), label), room};
}

Drawn TextBoxWithoutScrollBar(const std::string& where, const QPlainTextEdit& box) {
  // Its last line must be in view, with the box at its start.
  QTextCursor end(box.document());
  end.movePosition(QTextCursor::End);
  // cursorRect at the end gives the last line's box in viewport coordinates, and it must lie
  // inside the viewport without scrolling.
  return {where, box.toPlainText(), box.font(), box.cursorRect(end), box.viewport()->rect()};
}

Drawn ToolButton(const std::string& where, const QToolButton& button) {
  // The style's own measure of the button that shows the text whole, against
  // what its strip leaves of the button.
  const QRectF room = QRectF(button.rect()).intersected(button.parentWidget()->rect().translated(-button.pos()));
  // sizeHint is the size the style needs to show the whole text, placed at the button's origin.
  return {where, button.text(), button.font(), QRectF(QPointF(0, 0), button.sizeHint()), room};
}

class TextFitTest : public ::testing::Test {
 protected:
  TextFitTest() {
    shell::StartProgram(program.app);
    // DesignTexts reads each of its five windows' views without a null check, so every one of them
    // must be loaded by this point.
    for (const char* window : {"frmCards", "frmInstruct", "frmAbout"}) program.app.Show(window);
  }

  // Every text on the windows as they open, also on widgets still hidden.
  std::vector<Drawn> DesignTexts() const {
    std::vector<Drawn> texts;
    for (const char* window : {"frmDemo", "frmHand", "frmCards", "frmInstruct", "frmAbout"}) {
      FormView* view = program.views.View(window);
      // findChildren searches recursively, so it includes widgets inside frames and widgets that
      // are still hidden.
      for (QWidget* widget : view->findChildren<QWidget*>()) {
        const std::string where = std::string(window) + "." + widget->objectName().toStdString();
        // The first kind that matches wins; empty labels and empty edits fall through to the later
        // kinds.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
          texts.push_back(Label(where, *label, label->text()));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
          texts.push_back(Button(where, *button));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
                   edit && !edit->text().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget())) {
          texts.push_back(LineEdit(where, *edit, edit->text()));
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
          for (Drawn& item : ListItems(where, *list)) texts.push_back(std::move(item));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
          texts.push_back(FrameTitle(where, *frame));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget);
                   box && box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
          texts.push_back(TextBoxWithoutScrollBar(where, *box));
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
          // A tool button is named after the strip that holds it, e.g. frmCards.tbCards button.
          texts.push_back(ToolButton(std::string(window) + "." + tool->parentWidget()->objectName().toStdString() +
                                         " button",
                                     *tool));
        }
      }
    }
    return texts;
  }

  QtProgram program;
};

TEST_F(TextFitTest, EveryDesignTextIsWholeInItsWidget) {
  const std::vector<Drawn> texts = DesignTexts();
  std::set<std::string> measured;
  for (const Drawn& drawn : texts) {
    measured.insert(drawn.where);
    EXPECT_TRUE(drawn.room.contains(drawn.glyphs)) << Describe(drawn);
  }
  // One widget of each kind must have been measured, so that a kind the walk misses cannot pass
  // simply by measuring nothing.
  for (const char* each_kind : {"frmInstruct.Label7", "frmHand.lblOPDF", "frmDemo.Command1", "frmDemo.Frame1",
                                "frmDemo.cmbPokerClick", "frmCards.txt10Heart", "frmCards.tbCards button",
                                "frmAbout.Text1"}) {
    EXPECT_EQ(measured.count(each_kind), 1u) << each_kind;
  }
}

TEST_F(TextFitTest, EveryTextOfAHandIsWholeInItsWidget) {
  const auto field_showing = [this](const char* field, const QString& text) {
    const std::string where = std::string("frmHand.") + field;
    auto* widget = program.Find<QWidget>("frmHand", field);
    // Every field looked up here is taken to be either a label or a line edit.
    if (auto* label = qobject_cast<QLabel*>(widget)) return Label(where, *label, text);
    return LineEdit(where, *qobject_cast<QLineEdit*>(widget), text);
  };
  std::vector<Drawn> texts;
  for (const preflop::PocketNickname& entry : preflop::PocketNicknameTable()) {
    // The nickname is read as UTF-8 with its explicit length, so it does not need to be
    // null-terminated.
    const QString nickname = QString::fromUtf8(entry.nickname.data(), static_cast<int>(entry.nickname.size()));
    texts.push_back(field_showing("lblPocketDesc", nickname));
  }
  // Every card slot with each of the thirteen ranks, including the two-character 10.
  for (const char* slot : {"txtPocket1", "txtPocket2", "txtFlop1", "txtFlop2", "txtFlop3", "txtTurn", "txtRiver"}) {
    for (const char* rank : {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"}) {
      texts.push_back(field_showing(slot, QString::fromLatin1(rank)));
    }
  }
  // The widest figures each field shows: ranks up to 169, odds such as
  // "85.3%", outs up to 26.
  for (const auto& [field, figure] : {std::pair{"txtPocketRank", "169"}, std::pair{"txtBetOdds", "85.3%"},
                                      std::pair{"txtOuts", "26"}}) {
    texts.push_back(field_showing(field, QString::fromLatin1(figure)));
  }
  for (const Drawn& drawn : texts) EXPECT_TRUE(drawn.room.contains(drawn.glyphs)) << Describe(drawn);
}

TEST_F(TextFitTest, TheAdviceBoxShowsItsFirstAndLastLinesWhole) {
  auto* advice = program.Find<QPlainTextEdit>("frmHand", "txtAdvice");
  ASSERT_NE(advice, nullptr);
  const QRect viewport = advice->viewport()->rect();
  for (std::string_view text : {preflop::kOneBetOnly, preflop::kFoldDefault, preflop::kPutInLastRaise,
                                preflop::kSeeFlopIgnoreSuit, preflop::kRaiseFirstMissAceKing,
                                preflop::kOneBetLargeFieldOrOne}) {
    SCOPED_TRACE(text);
    // Set through the form field, as the program sets it, so the widget lays the text out as it
    // would during play.
    program.app.Field("frmHand", "txtAdvice").SetText(std::string(text));
    QTextCursor line(advice->document());
    // Scrolled to the top: the first line's cursor box must lie wholly inside the viewport.
    advice->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(viewport.contains(advice->cursorRect(line)));
    // Scrolled to the maximum: the last line must be wholly in view, not cut off at the bottom.
    advice->verticalScrollBar()->setValue(advice->verticalScrollBar()->maximum());
    line.movePosition(QTextCursor::End);
    EXPECT_TRUE(viewport.contains(advice->cursorRect(line))) << "scrolled to the end";
  }
}

}  // namespace
}  // namespace tavrin::qt
