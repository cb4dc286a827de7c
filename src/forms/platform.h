#pragma once

#include <set>
#include <string>
#include <vector>

namespace tavrin::forms {

struct ScreenMetrics {
  double width_twips = 0;
  double height_twips = 0;
  double twips_per_pixel_x = 15;
  double twips_per_pixel_y = 15;
};

// The desktop services that handlers call.
class Platform {
 public:
  virtual ~Platform() = default;
  // A modal box with an OK button only; returns when the player has pressed OK.
  virtual void ShowMessage(const std::string& prompt, const std::string& title) = 0;
  virtual ScreenMetrics Screen() = 0;
  // Opens a web page in the default browser. A page that the desktop cannot
  // open is not an error of the program; the player is shown its address.
  virtual void OpenWebPage(const std::string& address) = 0;
  // Whether an ordinary file exists at exactly this path.
  virtual bool FileExists(const std::string& path) = 0;
};

// A platform for tests: records every call in order and answers from its settings.
class RecordingPlatform : public Platform {
 public:
  struct Call {
    std::string service;  // "message", "screen", "open" or "file"
    std::string first;    // prompt, address or path
    std::string second;   // message title
    friend bool operator==(const Call&, const Call&) = default;
  };

  void ShowMessage(const std::string& prompt, const std::string& title) override;
  ScreenMetrics Screen() override;
  void OpenWebPage(const std::string& address) override;
  bool FileExists(const std::string& path) override;

  ScreenMetrics screen{1024.0 * 15, 768.0 * 15, 15, 15};
  std::set<std::string> existing_files;
  std::vector<Call> calls;
};

}  // namespace tavrin::forms
