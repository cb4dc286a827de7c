#pragma once

#include <string>

#include "forms/application.h"
#include "forms/platform.h"

namespace tavrin::shell {

// The whole program without a display, on the recording platform: tests and
// tools click controls by name and read any control's state by name.
class HeadlessApp {
 public:
  HeadlessApp();

  // Opens the first window, as the program does when it starts.
  void Start();

  forms::RecordingPlatform& platform() { return platform_; }
  forms::Application& app() { return app_; }

  // A player can click only a visible, enabled control of a shown window;
  // these return false, doing nothing, when the player could not.
  bool Click(const std::string& form, const std::string& control);
  bool Choose(const std::string& form, const std::string& list, const std::string& item);
  bool MenuClick(const std::string& form, const std::string& toolbar, int index);
  // Closes a window as its close box would.
  void Close(const std::string& form);

  // Reading never creates a window: reading one that is not open throws
  // std::logic_error.
  const std::string& Text(const std::string& form, const std::string& control) const;
  bool Visible(const std::string& form, const std::string& control) const;
  bool Enabled(const std::string& form, const std::string& control) const;
  bool IsLoaded(const std::string& form) const { return app_.IsLoaded(form); }
  bool IsShown(const std::string& form) const;
  bool Ended() const { return app_.Ended(); }

 private:
  forms::Control* Clickable(const std::string& form, const std::string& control);
  const forms::Control& Read(const std::string& form, const std::string& control) const;

  forms::RecordingPlatform platform_;
  forms::Application app_;
};

}  // namespace tavrin::shell
