/*
 * Each method appends one Call naming its service, then answers from the public settings.
 */
#include "forms/platform.h"

namespace tavrin::forms {

void RecordingPlatform::ShowMessage(const std::string& prompt, const std::string& title) {
  calls.push_back({"message", prompt, title});
}

ScreenMetrics RecordingPlatform::Screen() {
  // Screen takes no arguments, so both texts of its Call are empty.
  calls.push_back({"screen", "", ""});
  return screen;
}

void RecordingPlatform::OpenWebPage(const std::string& address) {
  calls.push_back({"open", address, ""});
}

bool RecordingPlatform::FileExists(const std::string& path) {
  calls.push_back({"file", path, ""});
  return existing_files.count(path) > 0;
}

}  // namespace tavrin::forms
