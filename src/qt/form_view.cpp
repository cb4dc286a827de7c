/*
 * Builds a fixed-size window for one core form, with a child widget for every control except
 * lines, and keeps the two in step through the control and form observers registered in the
 * constructor. Player input goes back through app_: button clicks, list choices, toolbar menu
 * items, and mouse releases on other clickable controls caught by eventFilter. Every callback
 * checks form_ first, so after Detach the view stays alive until it is deleted but no longer
 * reaches the core. Lines and the form's own picture are painted in paintEvent rather than being
 * widgets.
 */
#include "qt/form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "qt/choice_list.h"

namespace tavrin::qt {
namespace {

using forms::ControlKind;

// Design coordinates are twips and are divided by this with integer division, so 8580 twips
// becomes 572 pixels and 7 twips becomes 0.
constexpr int kTwipsPerPixel = 15;

int Pixels(int twips) { return twips / kTwipsPerPixel; }

// Each field is converted on its own, so a top of 450 twips gives y 30 and a width of 4965 twips
// gives 331 pixels.
QRect PixelRect(const forms::Twips& place) {
  return QRect(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
}

// System colours are read from the application palette at the time of the call; None, and any
// colour without a system role, uses its red, green and blue fields.
QColor ToQColor(const forms::Color& color) {
  const QPalette palette = QApplication::palette();
  switch (color.system) {
    case forms::SystemColor::WindowText: return palette.color(QPalette::WindowText);
    case forms::SystemColor::WindowBackground: return palette.color(QPalette::Base);
    case forms::SystemColor::ActiveBorder: return palette.color(QPalette::Window);
    case forms::SystemColor::ButtonFace: return palette.color(QPalette::Button);
    case forms::SystemColor::None: break;
  }
  return QColor(color.red, color.green, color.blue);
}

// An empty family keeps the fallback's family, but size, bold, italic and underline always come
// from the design.
QFont ToQFont(const forms::Font& font, const QFont& fallback) {
  QFont result = font.family.empty() ? fallback : QFont(QString::fromStdString(font.family));
  result.setPointSizeF(font.points);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}

Qt::Alignment ToQAlignment(forms::Align align) {
  switch (align) {
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Pictures are PNG files under assets in the Qt resource tree, named without an extension; a name
// with no file gives a null pixmap.
QPixmap Picture(const std::string& name) {
  return QPixmap(QString(":/assets/%1.png").arg(QString::fromStdString(name)));
}

QString Text(const forms::Control& control) { return QString::fromStdString(control.text()); }

}  // namespace

FormView::FormView(forms::Application& app, forms::Form& form) : app_(app), form_(&form) {
  const forms::FormDesign& design = form.design();
  setObjectName(QString::fromStdString(design.name));
  // The front end deletes views itself, so Qt must not delete this one when it closes.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // A form that shows in the taskbar is a normal window and any other is a tool window; the
  // customize hint limits the frame to a title and, when designed, a close button.
  Qt::WindowFlags flags = (design.taskbar ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  if (design.close_button) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowTitle(QString::fromStdString(design.caption));
  if (!design.icon.empty()) setWindowIcon(QIcon(Picture(design.icon)));
  setFont(ToQFont(design.font, QApplication::font()));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(design.back));
  setPalette(palette);
  PlaceWindow();

  // Frames seen so far, keyed by control name. A control goes into its container's frame only if
  // that frame came earlier in controls(); otherwise it goes straight into the window.
  std::map<std::string, QWidget*> containers;
  for (const auto& control : form.controls()) {
    if (control->kind() == ControlKind::Line) continue;
    auto container = containers.find(control->design().container);
    QWidget* parent = container == containers.end() ? this : container->second;
    QWidget* widget = CreateWidget(*control, parent);
    if (control->kind() == ControlKind::Frame) containers[control->name()] = widget;
    // The observer can outlive the widget, so it holds a guarded pointer and skips updates once
    // the widget is gone.
    QPointer<QWidget> guarded(widget);
    control->AddObserver([this, guarded](const forms::Control& changed) {
      if (guarded) Mirror(guarded, changed);
    });
    Mirror(widget, *control);
  }
  // This observer is guarded in the same way, because the front end may already have deleted this
  // view; showing the window also raises it.
  form.AddShownObserver([guarded = QPointer<FormView>(this)](const forms::Form& changed) {
    if (!guarded) return;
    if (changed.shown()) {
      guarded->show();
      guarded->raise();
    } else {
      guarded->hide();
    }
  });
}

// Fixes the window at the design's client size. A centred design goes to the middle of the primary
// screen: a 660 by 573 pixel window on a 1920 by 1080 screen is placed at (630, 253). With no
// primary screen it keeps the design's own left and top.
void FormView::PlaceWindow() {
  const forms::FormDesign& design = form_->design();
  const QSize size(Pixels(design.client.width), Pixels(design.client.height));
  setFixedSize(size);
  QPoint top_left(Pixels(design.client.left), Pixels(design.client.top));
  if (design.centred) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      top_left = area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    }
  }
  setGeometry(QRect(top_left, size));
}

// Makes the widget for the control's kind, owned by parent, then applies the settings shared by
// all kinds. The constructor never passes a Line, so every kind that reaches the shared settings
// has a widget.
QWidget* FormView::CreateWidget(forms::Control& control, QWidget* parent) {
  const forms::ControlDesign& design = control.design();
  QWidget* widget = nullptr;
  switch (design.kind) {
    case ControlKind::TextBox:
      if (design.multiline) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(design.locked);
        edit->setVerticalScrollBarPolicy(design.vertical_scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        widget = edit;
      } else {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(ToQAlignment(design.align) | Qt::AlignVCenter);
        edit->setTextMargins(0, 0, 0, 0);
        // A text field that acts as a button is clicked, never typed into.
        edit->setReadOnly(design.locked || control.HasClickHandler());
        if (control.HasClickHandler()) edit->setFocusPolicy(Qt::NoFocus);
        widget = edit;
      }
      break;
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setAlignment(ToQAlignment(design.align) | Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case ControlKind::Picture:
    case ControlKind::Image: {
      auto* label = new QLabel(parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (!design.picture.empty()) label->setPixmap(Picture(design.picture));
      label->setScaledContents(design.stretch);
      widget = label;
      break;
    }
    case ControlKind::ComboBox: {
      // The callback holds the control by reference; checking form_ keeps a detached view from
      // reaching the core.
      auto* list = new ChoiceList(parent, [this, &control](const QString& item) {
        if (form_ != nullptr) app_.Choose(control, item.toStdString());
      });
      list->setEditable(design.editable);
      // Typing never adds an item of its own.
      list->setInsertPolicy(QComboBox::NoInsert);
      for (const std::string& item : design.items) list->addItem(QString::fromStdString(item));
      widget = list;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      connect(button, &QPushButton::clicked, this, [this, &control] {
        if (form_ != nullptr) app_.Click(control);
      });
      widget = button;
      break;
    }
    case ControlKind::Toolbar: {
      // A strip along the window's edge with one flat drop-down button that
      // is as tall as the strip.
      auto* strip = new QWidget(parent);
      auto* button = new QToolButton(strip);
      button->setText(QString::fromStdString(design.text));
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      button->setPopupMode(QToolButton::InstantPopup);
      button->setAutoRaise(true);
      button->setToolTip(QString::fromStdString(design.tooltip));
      auto* menu = new QMenu(button);
      for (std::size_t i = 0; i < design.items.size(); ++i) {
        // Indexes passed to the core start at 1, so the first menu item gives index 1.
        const int index = static_cast<int>(i) + 1;
        menu->addAction(QString::fromStdString(design.items[i]), this, [this, &control, index] {
          if (form_ != nullptr) app_.MenuClick(control, index);
        });
      }
      button->setMenu(menu);
      // The button keeps its natural width and takes the strip's designed height; the strip itself
      // gets its geometry below.
      button->setGeometry(0, 0, button->sizeHint().width(), Pixels(design.place.height));
      widget = strip;
      break;
    }
    case ControlKind::Frame: {
      auto* frame = new QGroupBox(parent);
      widget = frame;
      break;
    }
    case ControlKind::Line:
      break;
  }

  widget->setObjectName(QString::fromStdString(design.name));
  widget->setGeometry(PixelRect(design.place));
  if (design.font) widget->setFont(ToQFont(*design.font, QApplication::font()));
  // Picture and Image controls are also QLabels, so the kind check leaves them out. For example, a
  // label 465 twips tall is 31 pixels high and wraps when a line of its font is at most 15 pixels.
  if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && design.kind == ControlKind::Label) {
    // A label wraps where its design leaves room for a second line; any
    // other keeps its text on one line.
    label->setWordWrap(label->height() >= 2 * label->fontMetrics().height());
  }
  // A toolbar's tooltip is already on its button.
  if (!design.tooltip.empty() && design.kind != ControlKind::Toolbar) {
    widget->setToolTip(QString::fromStdString(design.tooltip));
  }
  // Both roles are set because labels and frames fill with Window, and edit fields with Base.
  if (design.back) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(*design.back));
    palette.setColor(QPalette::Base, ToQColor(*design.back));
    widget->setPalette(palette);
  }
  // Buttons report clicks through their own signal. Any other control with a click handler gets a
  // hand cursor and is watched by eventFilter, which finds its control in clickable_.
  if (control.HasClickHandler() && design.kind != ControlKind::Button) {
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
    clickable_[widget] = &control;
  }
  return widget;
}

// Runs once at creation and again on each change of the control, copying its visibility, enabled
// state, foreground colour and, for some kinds, its text.
void FormView::Mirror(QWidget* widget, const forms::Control& control) {
  widget->setVisible(control.visible());
  widget->setEnabled(control.enabled());
  QPalette palette = widget->palette();
  // A disabled control keeps the style's greyed text, so taken cards show.
  const QColor fore = ToQColor(control.fore_color());
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, fore);
    palette.setColor(group, QPalette::Text, fore);
    palette.setColor(group, QPalette::ButtonText, fore);
  }
  widget->setPalette(palette);
  switch (control.kind()) {
    case ControlKind::TextBox:
      if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // Text is written only when it differs, so an update that changes nothing leaves the
        // field's cursor where it is.
        if (edit->toPlainText() != Text(control)) edit->setPlainText(Text(control));
      } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != Text(control)) line->setText(Text(control));
      }
      break;
    case ControlKind::Label:
      static_cast<QLabel*>(widget)->setText(Text(control));
      break;
    case ControlKind::ComboBox: {
      auto* list = static_cast<QComboBox*>(widget);
      // Signals stay blocked while the core's text is written back. In a list that is not
      // editable, text that matches no item gives index -1, which shows no selection.
      const QSignalBlocker blocker(list);
      if (list->isEditable()) {
        list->setEditText(Text(control));
      } else {
        list->setCurrentIndex(list->findText(Text(control)));
      }
      break;
    }
    case ControlKind::Button:
      static_cast<QPushButton*>(widget)->setText(Text(control));
      break;
    case ControlKind::Frame:
      static_cast<QGroupBox*>(widget)->setTitle(Text(control));
      break;
    case ControlKind::Picture:
    case ControlKind::Image:
    case ControlKind::Toolbar:
    case ControlKind::Line:
      break;
  }
}

// A release of any mouse button inside an enabled, watched widget counts as a click and is
// consumed. A press dragged out of the widget and released elsewhere does nothing.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && form_ != nullptr) {
    auto found = clickable_.find(watched);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (found != clickable_.end() && widget->isEnabled() &&
        widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      app_.Click(*found->second);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Clearing clickable_ drops the control pointers. The widgets and observers stay, but every
// handler checks form_ first.
void FormView::Detach() {
  form_ = nullptr;
  clickable_.clear();
}

void FormView::closeEvent(QCloseEvent* event) {
  // The core decides what closing a window means; it unloads the window,
  // and the front end then removes this view.
  event->ignore();
  if (form_ != nullptr) app_.Close(form_->name());
}

// The form's picture goes at the top-left corner, then each visible Line in control order over it;
// child widgets paint over both. A Line's place holds two end points in twips: left and top are
// the first, width and height the second.
void FormView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (form_ == nullptr) return;
  QPainter painter(this);
  if (!form_->design().picture.empty()) painter.drawPixmap(0, 0, Picture(form_->design().picture));
  for (const auto& control : form_->controls()) {
    if (control->kind() != ControlKind::Line || !control->visible()) continue;
    const forms::Twips& ends = control->design().place;
    painter.setPen(QPen(ToQColor(control->fore_color()), control->design().line_width));
    painter.drawLine(Pixels(ends.left), Pixels(ends.top), Pixels(ends.width), Pixels(ends.height));
  }
}

}  // namespace tavrin::qt
