#include "qt/qt_platform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace tavrin::qt {
namespace {

constexpr double kTwipsPerPixel = 15;

constexpr const char* kPageNotOpenedTitle = "Tavrin";

std::string PageNotOpenedMessage(const std::string& address) {
  return "Tavrin could not open this page in a web browser:\n\n" + address +
         "\n\nYou can copy the address and open it yourself.";
}

}  // namespace

void QtPlatform::ShowMessage(const std::string& prompt, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt),
                  QMessageBox::Ok, owner_ ? owner_() : nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  // The player can select and copy what a message says, such as an address.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

forms::ScreenMetrics QtPlatform::Screen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  // Device pixels, so that a large screen with scaling is not refused.
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  return {pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel, kTwipsPerPixel, kTwipsPerPixel};
}

void QtPlatform::OpenWebPage(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  // Only fixed web addresses are ever opened; anything else is refused.
  if (!url.isValid() || url.scheme() != "https") return;
  if (!QDesktopServices::openUrl(url)) ShowMessage(PageNotOpenedMessage(address), kPageNotOpenedTitle);
}

bool QtPlatform::FileExists(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  return file.exists() && file.isFile() && !file.isHidden();
}

}  // namespace tavrin::qt
