#pragma once

#include <map>

#include <QWidget>

#include "forms/application.h"

namespace tavrin::qt {

// Draws one window of the core with Qt widgets at its fixed place, mirrors
// every control's state onto its widget and passes the player's clicks to
// the core. Each widget's object name is its control's name.
class FormView : public QWidget {
 public:
  FormView(forms::Application& app, forms::Form& form);

  // The core has discarded the window: no event reaches it any more.
  void Detach();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateWidget(forms::Control& control, QWidget* parent);
  void Mirror(QWidget* widget, const forms::Control& control);
  void PlaceWindow();

  forms::Application& app_;
  forms::Form* form_;
  std::map<QObject*, forms::Control*> clickable_;
};

}  // namespace tavrin::qt
