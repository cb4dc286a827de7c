/*
 * Drives the start-up window of a headless program: the screen-size check that runs first, the
 * list of poker sites, the continue button and the links. Tests see the program only through the
 * recording platform, whose call list keeps each service request in order (screen query, file
 * check, message box, page open), and through helpers that choose items, click controls and read
 * text or visibility. Most tests share a fixture that starts the program and then empties the call
 * list, so each expectation covers only what that test caused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/headless_app.h"
#include "shell/web_addresses.h"
#include "shell/window_log.h"

namespace tavrin::shell {
namespace {

using Call = forms::RecordingPlatform::Call;

const std::string kDemo = "frmDemo";
const std::string kList = "cmbPokerClick";
// Each start records one screen query with empty arguments, and the size test expects it first in
// both outcomes.
const Call kScreenCall{"screen", "", ""};

const std::string kScreenMessage =
    "We recommend that your screen resolution settings are atleast 1024 x 768 so your poker software and "
    "Tavrin fit conveniently together on the screen.  Please exit this program, right click on your "
    "desktop, select Properties, then select Settings.  Adjust the screen resolution to 1024 x 768 and "
    "click Apply.  This will correct your screen settings.";

// One screen to start on. As the labels show, the metrics are the width and height in twips
// followed by twips per pixel across and down.
struct ScreenCase {
  const char* what;
  forms::ScreenMetrics screen;
  bool passes;
};

// Traced through the labels: 15360 / 15 = 1024 and 11520 / 15 = 768 pass. 15374 / 15 is about
// 1024.9 and passes because the fraction is dropped, while 15359 / 15 is about 1023.9 and fails.
// 15359.6 passes only if it is rounded to 15360 first, and 15.4 only if it is rounded to 15. A
// scale of 0.2 rounds to zero and is expected to fail.
const ScreenCase kScreenCases[] = {
    {"exactly 1024 x 768", {15360, 11520, 15, 15}, true},
    {"1023 wide", {15345, 11520, 15, 15}, false},
    {"767 high", {15360, 11505, 15, 15}, false},
    {"1023 wide, very high", {15345, 30000, 15, 15}, false},
    {"remainder dropped: 1023.9 wide", {15359, 11520, 15, 15}, false},
    {"remainder dropped: 1024.9 wide", {15374, 11534, 15, 15}, true},
    {"twips rounded before dividing", {15359.6, 11519.6, 15, 15}, true},
    {"twips per pixel rounded before dividing", {15360, 11520, 15.4, 15.4}, true},
    {"12 twips per pixel", {12288, 9216, 12, 12}, true},
    {"large screen", {38400, 21600, 15, 15}, true},
    {"no usable scale", {15360, 11520, 0.2, 15}, false},
};

TEST(ScreenSizeTest, PassesFromTheSmallestScreenUpAndEndsTheProgramBelow) {
  for (const ScreenCase& test : kScreenCases) {
    SCOPED_TRACE(test.what);
    // A fresh log and program for each case, since each start records calls and creates windows
    // that would otherwise carry into the next case.
    WindowLog log;
    HeadlessApp program;
    program.app().SetListener(&log);
    program.platform().screen = test.screen;
    program.Start();
    if (test.passes) {
      EXPECT_TRUE(program.IsShown(kDemo));
      EXPECT_FALSE(program.Visible(kDemo, "Command1"));
      EXPECT_EQ(program.Text(kDemo, kList), "- Please choose one of the following -");
      EXPECT_EQ(program.platform().calls, std::vector<Call>{kScreenCall});
    } else {
      const std::vector<Call> calls = {kScreenCall, {"message", kScreenMessage, "Tavrin Screen Settings"}};
      EXPECT_EQ(program.platform().calls, calls);
      EXPECT_TRUE(log.shown.empty());
      // The start-up window is created but never shown and is no longer loaded, so on failure the
      // check falls between creation and showing.
      EXPECT_EQ(log.created, std::vector<std::string>{kDemo});
      EXPECT_FALSE(program.IsLoaded(kDemo));
      EXPECT_TRUE(program.Ended());
    }
  }
}

class StartupWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Start();
    // Emptying the list after Start drops the start-up screen query.
    program.platform().calls.clear();
  }

  HeadlessApp program;
};

// The site's name appears twice, once for the software and once for its website.
std::string SiteMessage(const std::string& name) {
  return "You must first install " + name +
         " software on your computer before continuing.  We will open up the " + name +
         " website in your browser from which you can download their software.  Please try selecting " +
         "this poker site again once the installation is complete.";
}

// One row of the site list: the item as displayed, the name used in the message, the client path
// whose existence is checked, the message title and the page opened when the client is missing.
// page is a reference member, so it refers to a constant rather than holding a copy.
struct PokerSite {
  const char* item;
  const char* name;
  const char* client;
  const char* title;
  const std::string& page;
};

const PokerSite kSites[] = {
    {"Party Poker (Use Code 8163059 For Your Free Signup Bonus!)", "Party Poker",
     "C:\\Program Files\\partypoker\\PartyPoker.exe", "*ATTENTION* FREE SIGNUP BONUS CODE IS 8163059!",
     web::kPartyPoker},
    {"Pacific Poker", "Pacific Poker", "C:\\Program Files\\PacificPoker\\pacificpoker.exe",
     "Tavrin Poker Site Information", web::kPacificPoker},
    {"Empire Poker (Use Code STACK2908 For Your Free Signup Bonus!)", "Empire Poker",
     "C:\\Program Files\\EmpirePoker\\EmpirePoker.exe", "*ATTENTION* FREE SIGNUP BONUS CODE IS STACK2908!",
     web::kEmpirePoker},
    {"Noble Poker", "Noble Poker", "C:\\Program Files\\Noble Poker\\casino.exe",
     "Tavrin Poker Site Information", web::kNoblePoker},
    {"Absolute Poker", "Absolute Poker", "C:\\Program Files\\Absolute Poker\\mainclient.exe",
     "Tavrin Poker Site Information", web::kAbsolutePoker},
    {"Ultimate Bet", "Ultimate Bet", "C:\\Program Files\\UltimateBet\\UltimateBett.exe",
     "Tavrin Poker Site Information", web::kUltimateBet},
    {"Paradise Poker", "Paradise Poker", "C:\\Program Files\\ParadisePoker\\client.exe",
     "Tavrin Poker Site Information", web::kParadisePoker},
};

TEST_F(StartupWindow, MissingClientShowsItsMessageThenItsPageAndKeepsContinueHidden) {
  for (const PokerSite& site : kSites) {
    SCOPED_TRACE(site.item);
    program.platform().calls.clear();
    // Choosing an item that names no site first makes Command1 visible, so the later check shows
    // that the site choice hid it.
    ASSERT_TRUE(program.Choose(kDemo, kList, "Other"));
    ASSERT_TRUE(program.Visible(kDemo, "Command1"));
    ASSERT_TRUE(program.Choose(kDemo, kList, site.item));
    // The expected order: check the client file, and only when it is missing show the message and
    // then open the site's page.
    const std::vector<Call> calls = {
        {"file", site.client, ""}, {"message", SiteMessage(site.name), site.title}, {"open", site.page, ""}};
    EXPECT_EQ(program.platform().calls, calls);
    EXPECT_FALSE(program.Visible(kDemo, "Command1"));
  }
}

TEST_F(StartupWindow, PresentClientShowsContinueAndNothingElse) {
  for (const PokerSite& site : kSites) {
    SCOPED_TRACE(site.item);
    program.platform().calls.clear();
    // Replaces the list with just this client, so the file check succeeds and nothing further is
    // requested.
    program.platform().existing_files = {site.client};
    ASSERT_TRUE(program.Choose(kDemo, kList, site.item));
    const std::vector<Call> calls = {{"file", site.client, ""}};
    EXPECT_EQ(program.platform().calls, calls);
    EXPECT_TRUE(program.Visible(kDemo, "Command1"));
  }
}

TEST_F(StartupWindow, ItemsNamingNoSiteShowContinueWithoutAnyService) {
  for (const char* item : {"Other", "None!"}) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(program.Choose(kDemo, kList, item));
    EXPECT_TRUE(program.Visible(kDemo, "Command1"));
    EXPECT_TRUE(program.platform().calls.empty());
  }
}

TEST_F(StartupWindow, TypingASiteIntoTheListRunsNothing) {
  // Setting the field's text, unlike choosing an item, is expected to start no site lookup, so
  // Command1 keeps its hidden start-up state.
  program.app().Field(kDemo, kList).SetText("Pacific Poker");
  EXPECT_FALSE(program.Visible(kDemo, "Command1"));
  EXPECT_TRUE(program.platform().calls.empty());
}

TEST_F(StartupWindow, ContinueOpensBothMainWindowsWithTenPlayersAndCloses) {
  ASSERT_TRUE(program.Choose(kDemo, kList, "None!"));
  ASSERT_TRUE(program.Click(kDemo, "Command1"));
  EXPECT_FALSE(program.IsLoaded(kDemo));
  EXPECT_TRUE(program.IsShown("frmCards"));
  EXPECT_TRUE(program.IsShown("frmHand"));
  EXPECT_EQ(program.Text("frmCards", "cmbNoPlayers"), "10");
  EXPECT_EQ(program.Text("frmHand", "cmbPreFlopOp"), "10");
  // Leaving through Continue must not end the program, unlike closing the window directly in the
  // next test.
  EXPECT_FALSE(program.Ended());
}

TEST_F(StartupWindow, ClosingItBeforeContinuingEndsTheProgram) {
  program.Close(kDemo);
  EXPECT_TRUE(program.Ended());
  EXPECT_FALSE(program.IsLoaded("frmCards"));
}

TEST_F(StartupWindow, LinksOpenFixedHttpsPages) {
  ASSERT_TRUE(program.Click(kDemo, "Image1"));
  ASSERT_TRUE(program.Click(kDemo, "Label3"));
  ASSERT_TRUE(program.Click(kDemo, "Label4"));
  // Choosing None! and pressing Continue add no calls, as the earlier tests show, so the list
  // holds only the four link opens.
  ASSERT_TRUE(program.Choose(kDemo, kList, "None!"));
  ASSERT_TRUE(program.Click(kDemo, "Command1"));
  ASSERT_TRUE(program.Click("frmHand", "lblOPDF"));

  const std::vector<Call>& calls = program.platform().calls;
  ASSERT_EQ(calls.size(), 4u);
  for (const Call& call : calls) {
    EXPECT_EQ(call.service, "open");
    // rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(call.first.rfind("https://", 0), 0u) << call.first;
  }
  EXPECT_EQ(calls[0].first, web::kPartyPoker);  // the picture opens the Party Poker row's page
  EXPECT_EQ(calls[1].first, web::kPokerRoomBonusPage);
  EXPECT_EQ(calls[2].first, web::kForumPage);
  EXPECT_EQ(calls[3].first, calls[2].first);  // one forum for both windows
}

TEST_F(StartupWindow, ProductPagesLieUnderTheSiteItShows) {
  const std::string site = "https://" + program.Text(kDemo, "Label3");
  for (const std::string& page : {web::kPokerRoomBonusPage, web::kForumPage}) {
    // The trailing slash means the page must lie under that host, so a label reading abc would not
    // accept a page on host abcd.
    EXPECT_EQ(page.rfind(site + "/", 0), 0u) << page;
  }
}

}  // namespace
}  // namespace tavrin::shell
