#pragma once

#include <functional>

#include "forms/platform.h"

class QWidget;

namespace tavrin::qt {

// The desktop services of the real program.
class QtPlatform : public forms::Platform {
 public:
  // owner gives the window that a message box is modal to, or null.
  explicit QtPlatform(std::function<QWidget*()> owner) : owner_(std::move(owner)) {}

  void ShowMessage(const std::string& prompt, const std::string& title) override;
  forms::ScreenMetrics Screen() override;
  void OpenWebPage(const std::string& address) override;
  bool FileExists(const std::string& path) override;

 private:
  std::function<QWidget*()> owner_;
};

}  // namespace tavrin::qt
