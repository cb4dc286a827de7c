/*
 * Tests QtPlatform's desktop services (the message box, opening web pages, the file check) and the
 * Help drop-down of the real front end, all on Qt's offscreen platform. A modal message box and a
 * popup menu each run their own event loop, which blocks the call that opened them. MessageReader
 * and the help test therefore act through WhenOpen, which polls every 5 ms while those loops run
 * and presses a button before the blocking call returns. MessageReader records each box it answers
 * in seen, so each test inspects what was shown once the call is back.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "player.h"
#include "qt/qt_platform.h"
#include "qt_program.h"

namespace tavrin::qt {
namespace {

// What an open message box showed before the player pressed its OK button.
struct Message {
  QString title;
  QString text;
  // True when the mouse can select the box's text, which lets the player copy it.
  bool text_selectable = false;
  // Count of the box's buttons; a plain prompt with only OK gives 1.
  int buttons = 0;
  // True for application modality, which blocks input to every window and not only the parent.
  bool blocks_every_window = false;
};

// Answers every message box that opens with OK and keeps what it showed.
class MessageReader {
 public:
  MessageReader()
      : answer_([this] {
          // Only a visible QMessageBox that is the active modal widget is read; anything else is
          // left for a later poll.
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            seen.push_back({box->windowTitle(), box->text(),
                            (box->textInteractionFlags() & Qt::TextSelectableByMouse) != 0,
                            static_cast<int>(box->buttons().size()),
                            box->windowModality() == Qt::ApplicationModal});
            // Pressing OK ends the box's own loop; a box without an OK button is rejected, so the
            // blocking call still returns.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
              QTest::mouseClick(ok, Qt::LeftButton);
            } else {
              box->reject();
            }
          }
          // Returning false keeps the polling going, so every later box is answered as well for as
          // long as the reader lives.
          return false;
        }) {}

  std::vector<Message> seen;

 private:
  // Declared after seen, so seen exists before polling starts and is destroyed only after the
  // timer stops.
  WhenOpen answer_;
};

class DesktopServices : public ::testing::Test {
 protected:
  QApplication& qt = EnsureQt();
  QtPlatform platform{[] { return nullptr; }};
};

TEST_F(DesktopServices, TheMessageBoxShowsItsTitleAndPromptWithOneOkButton) {
  MessageReader reader;
  // ShowMessage blocks in the box's loop until the reader presses OK, so seen is already filled
  // when it returns.
  platform.ShowMessage("You must first install the client.", "Tavrin Poker Site Information");
  ASSERT_EQ(reader.seen.size(), 1u);
  EXPECT_EQ(reader.seen[0].title, QString::fromLatin1("Tavrin Poker Site Information"));
  EXPECT_EQ(reader.seen[0].text, QString::fromLatin1("You must first install the client."));
  EXPECT_EQ(reader.seen[0].buttons, 1);
  EXPECT_TRUE(reader.seen[0].blocks_every_window);
}

TEST_F(DesktopServices, APageTheDesktopCannotOpenIsShownWithItsAddress) {
  // Qt's offscreen platform has no browser to open pages with.
  MessageReader reader;
  // With no browser on the offscreen platform, the open fails and the address is shown in a
  // message on a line of its own.
  platform.OpenWebPage("https://www.example.org/forum");
  ASSERT_EQ(reader.seen.size(), 1u);
  EXPECT_TRUE(reader.seen[0].text.contains(QString::fromLatin1("\nhttps://www.example.org/forum\n")))
      << reader.seen[0].text.toStdString();
  EXPECT_TRUE(reader.seen[0].text_selectable) << "the player can copy the address";
}

// Stands in for the desktop's browser.
class Browser : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  // Declared as a slot named Open so that setUrlHandler can call it by name.
  void Open(const QUrl& url) { opened.push_back(url); }
};

TEST_F(DesktopServices, APageTheDesktopOpensShowsNoMessage) {
  Browser browser;
  // Routes https addresses to the test browser, so opening the page succeeds.
  QDesktopServices::setUrlHandler("https", &browser, "Open");
  MessageReader reader;
  platform.OpenWebPage("https://www.example.org/forum");
  // Removed straight away so the handler cannot reach later tests, which rely on https failing to
  // open.
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(browser.opened, std::vector<QUrl>{QUrl("https://www.example.org/forum")});
  EXPECT_TRUE(reader.seen.empty());
}

TEST_F(DesktopServices, OnlyAnOrdinaryFileExists) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile client(folder.filePath("client.exe"));
  ASSERT_TRUE(client.open(QIODevice::WriteOnly));
  // A directory with an executable's name, to check that a name being present on disk is not
  // enough.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Folder.exe"));
  for (const auto& [name, exists] :
       {std::pair{"client.exe", true}, std::pair{"Folder.exe", false}, std::pair{"missing.exe", false}}) {
    // Only client.exe, an ordinary file, gives true; the folder and the absent name both give
    // false.
    EXPECT_EQ(platform.FileExists(folder.filePath(QString::fromLatin1(name)).toStdString()), exists) << name;
  }
}

TEST(HelpMenu, EachItemOfTheRealDropDownOpensItsWindow) {
  for (const auto& [item, window, other] : {std::tuple{"Instructions", "frmInstruct", "frmAbout"},
                                             std::tuple{"About", "frmAbout", "frmInstruct"}}) {
    SCOPED_TRACE(item);
    // A fresh program for each item, so a window opened by the previous item cannot be counted.
    QtProgram program;
    program.app.Show("frmCards");
    // findChild returns the first QToolButton inside the tbCards strip, which is the help button.
    QToolButton* help = program.Find<QWidget>("frmCards", "tbCards")->findChild<QToolButton*>();
    ASSERT_NE(help, nullptr);
    bool chosen = false;
    // Returns true at the first popup it sees, so that menu is handled only once; when no action
    // matches, it closes the menu so the click below can return.
    const WhenOpen choose([&chosen, item = QString::fromLatin1(item)] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return false;
      for (QAction* action : menu->actions()) {
        if (action->text() != item) continue;
        // Clicks at the centre of the action's rectangle as a player would, rather than triggering
        // the action in code.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        chosen = true;
      }
      if (!chosen) menu->close();
      return true;
    });
    // Blocks while the menu runs its own loop; the poller picks the item inside that loop.
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(chosen) << "the drop-down holds the item";
    EXPECT_NE(program.views.View(window), nullptr);
    EXPECT_TRUE(program.views.View(window) != nullptr && program.views.View(window)->isVisible());
    // Only the chosen item's window has a view; the other window was never created.
    EXPECT_EQ(program.views.View(other), nullptr);
  }
}

}  // namespace
}  // namespace tavrin::qt

#include "desktop_services_test.moc"
