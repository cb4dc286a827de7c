/*
 * Builds the start-up window and wires its handlers. On load the screen size is turned from twips
 * into pixels, and a screen below 1024 by 768 gets a message and unloads the card list and this
 * window. Choosing a site hides Continue and shows it again only when the site's client program
 * exists on disk, or when the choice matches no table row. A matching site whose client is missing
 * gets a message and its page opened instead. Continue shows the card list and unloads this
 * window; three controls act as links that open fixed pages.
 */
#include "shell/startup_window.h"

#include <array>
#include <cmath>
#include <string>

#include "board/windows.h"
#include "shell/web_addresses.h"

namespace tavrin::shell {
namespace {

using forms::Color;
using forms::ControlKind;
using forms::Font;

// Both sides must reach these pixel sizes; passing one side is not enough.
constexpr int kMinimumWidth = 1024;
constexpr int kMinimumHeight = 768;

constexpr const char* kScreenTitle = "Tavrin Screen Settings";
constexpr const char* kScreenMessage =
    "We recommend that your screen resolution settings are atleast 1024 x 768 "
    "so your poker software and Tavrin fit conveniently together on the screen.  "
    "Please exit this program, right click on your desktop, select Properties, then select Settings.  "
    "Adjust the screen resolution to 1024 x 768 and click Apply.  This will correct your screen settings.";

constexpr const char* kSiteInformationTitle = "Tavrin Poker Site Information";

// One row per named site. A row matches only when list_text equals the list's text exactly. page
// refers to a namespace-scope string, which lives as long as the program.
struct PokerSite {
  const char* list_text;
  const char* name;
  const char* client_program;
  const char* title;
  const std::string& page;
};

// Compared in this order, which is not the order of the list.
const std::array<PokerSite, 7> kPokerSiteTable = {{
    {"Empire Poker (Use Code STACK2908 For Your Free Signup Bonus!)", "Empire Poker",
     "C:\\Program Files\\EmpirePoker\\EmpirePoker.exe", "*ATTENTION* FREE SIGNUP BONUS CODE IS STACK2908!",
     web::kEmpirePoker},
    {"Party Poker (Use Code 8163059 For Your Free Signup Bonus!)", "Party Poker",
     "C:\\Program Files\\partypoker\\PartyPoker.exe", "*ATTENTION* FREE SIGNUP BONUS CODE IS 8163059!",
     web::kPartyPoker},
    {"Pacific Poker", "Pacific Poker", "C:\\Program Files\\PacificPoker\\pacificpoker.exe",
     kSiteInformationTitle, web::kPacificPoker},
    {"Noble Poker", "Noble Poker", "C:\\Program Files\\Noble Poker\\casino.exe", kSiteInformationTitle,
     web::kNoblePoker},
    {"Ultimate Bet", "Ultimate Bet", "C:\\Program Files\\UltimateBet\\UltimateBett.exe",
     kSiteInformationTitle, web::kUltimateBet},
    {"Absolute Poker", "Absolute Poker", "C:\\Program Files\\Absolute Poker\\mainclient.exe",
     kSiteInformationTitle, web::kAbsolutePoker},
    {"Paradise Poker", "Paradise Poker", "C:\\Program Files\\ParadisePoker\\client.exe",
     kSiteInformationTitle, web::kParadisePoker},
}};

// The site's short name goes into the message twice: once for the software and once for the
// website.
std::string SiteMessage(const PokerSite& site) {
  const std::string name = site.name;
  return "You must first install " + name + " software on your computer before continuing.  " +
         "We will open up the " + name + " website in your browser from which you can download their " +
         "software.  " + "Please try selecting this poker site again once the installation is complete.";
}

// Nearest whole number, halves to the even neighbour; a value that is not a
// usable number counts as nothing.
long long RoundToWhole(double value) {
  // NaN, the infinities and magnitudes above 1e15 give 0 before the cast, which keeps the result
  // inside the range of long long.
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
  return static_cast<long long>(std::nearbyint(value));
}

// Whole pixels from twips: both figures rounded, then an integer division
// that drops the remainder. A scale that rounds to nothing gives no pixels.
long long ScreenPixels(double twips, double twips_per_pixel) {
  // Both figures are rounded separately. For example, 15360 twips at 15.4 twips per pixel gives
  // 15360 / 15 = 1024.
  const long long per_pixel = RoundToWhole(twips_per_pixel);
  // A scale of 0, or one such as 0.4 that rounds to 0, never reaches the division; the 0 pixels it
  // gives then fail the size test.
  if (per_pixel <= 0) return 0;
  return RoundToWhole(twips) / per_pixel;
}

// Runs on load. A large enough screen hides Continue until a site is chosen; a small one unloads
// from inside the load event.
void ScreenSizeTest(forms::Application& app, forms::Control& resume) {
  const forms::ScreenMetrics screen = app.platform().Screen();
  const long long width = ScreenPixels(screen.width_twips, screen.twips_per_pixel_x);
  const long long height = ScreenPixels(screen.height_twips, screen.twips_per_pixel_y);
  // For example, 15360 by 11520 twips at 15 per pixel gives 1024 by 768 and passes; 1023 on either
  // side fails.
  if (width >= kMinimumWidth && height >= kMinimumHeight) {
    resume.SetVisible(false);
    return;
  }
  app.platform().ShowMessage(kScreenMessage, kScreenTitle);
  // The card list is unloaded first, then this window, whose load event is still running.
  app.Unload(board::kCardList);
  app.Unload(kStartupWindow);
}

// Compares the list's current text with each row's list_text; the first equal row decides and ends
// the search.
void ChoosePokerSite(forms::Application& app, const forms::Control& sites, forms::Control& resume) {
  // Hidden first, so a known site whose client is missing leaves Continue hidden.
  resume.SetVisible(false);
  const std::string chosen = sites.text();
  for (const PokerSite& site : kPokerSiteTable) {
    if (chosen != site.list_text) continue;
    if (app.platform().FileExists(site.client_program)) {
      resume.SetVisible(true);
      return;
    }
    app.platform().ShowMessage(SiteMessage(site), site.title);
    app.platform().OpenWebPage(site.page);
    return;
  }
  resume.SetVisible(true);  // "Other", "None!": no particular site
}

// Runs on Continue's click; the card list is shown before the start-up window goes away.
void Continue(forms::Application& app) {
  app.Show(board::kCardList);
  app.Unload(kStartupWindow);
}

// Controls are added by name, and CreateStartupWindow looks them up by those names, so renaming
// one here means changing it there too.
void AddDesign(forms::Form& form) {
  const Color light_blue = Color::Rgb(192, 192, 255);
  const Font link_font{"MS Sans Serif", 12, false, false, true};
  form.Add({.name = "Label1",
            .kind = ControlKind::Label,
            .place = {2340, 0, 5280, 420},
            .font = Font{"MS Sans Serif", 13.5, true},
            .fore = forms::kWhite,
            .back = forms::kGreen,
            .text = "Thanks for choosing Tavrin"});
  form.Add({.name = "Image1",
            .kind = ControlKind::Image,
            .place = {225, 495, 1800, 900},
            .tooltip = "Use Code 8163059 For Your Free Signup Bonus!",
            .picture = "site_badge"});
  form.Add({.name = "Frame1",
            .kind = ControlKind::Frame,
            .place = {2295, 450, 5370, 1260},
            .fore = forms::kWhite,
            .back = forms::kGreen,
            .text = "Check the website frequently for many great poker site promotions!"});
  // Label3 and Label4 name Frame1 as their container, unlike the other controls.
  form.Add({.name = "Label3",
            .kind = ControlKind::Label,
            .place = {45, 360, 5235, 330},
            .container = "Frame1",
            .font = link_font,
            .fore = light_blue,
            .back = forms::kGreen,
            .align = forms::Align::Center,
            .tooltip = "Click Here to go to Tavrin's website",
            .text = web::kProductHost});
  form.Add({.name = "Label4",
            .kind = ControlKind::Label,
            .place = {45, 765, 5235, 330},
            .container = "Frame1",
            .font = link_font,
            .fore = light_blue,
            .back = forms::kGreen,
            .align = forms::Align::Center,
            .tooltip = "Click Here to go to the Online Poker Forums",
            .text = "Online Poker Forums"});
  form.Add({.name = "Label2",
            .kind = ControlKind::Label,
            .place = {630, 1890, 5865, 390},
            .font = Font{"Arial", 9.75, true},
            .fore = Color::Rgb(192, 192, 192),
            .back = forms::kGreen,
            .text = "Select the online poker site you wish to use:"});
  // The list comes before Continue in the focus order and has the focus at first.
  form.Add({.name = "cmbPokerClick",
            .kind = ControlKind::ComboBox,
            .place = {630, 2205, 6945, 360},
            .font = Font{"Arial", 9.75},
            .tooltip = "Select the online poker site you wish to use with Tavrin",
            .editable = true,
            .items = {"Party Poker (Use Code 8163059 For Your Free Signup Bonus!)", "Pacific Poker",
                      "Empire Poker (Use Code STACK2908 For Your Free Signup Bonus!)", "Noble Poker",
                      "Absolute Poker", "Ultimate Bet", "Paradise Poker", "Other", "None!"},
            .text = "- Please choose one of the following -"});
  form.Add({.name = "Command1",
            .kind = ControlKind::Button,
            .place = {6255, 2790, 1815, 330},
            .font = Font{"MS Sans Serif", 9.75},
            .tooltip = "Start using Tavrin",
            .text = "&Continue"});
}

}  // namespace

// Builds the form from its design, adds the controls, then binds handlers by control name. The
// handlers capture references to app and to the form's own controls, so they hold only while both
// live.
std::unique_ptr<forms::Form> CreateStartupWindow(forms::Application& app) {
  auto form = std::make_unique<forms::Form>(forms::FormDesign{
      .name = kStartupWindow,
      .caption = "Tavrin 2.0",
      .client = {0, 0, 8190, 3270},
      .centred = true,
      .back = forms::kGreen,
      .font = Font{"MS Sans Serif", 8.25},
      .close_button = true,
      .taskbar = false});
  AddDesign(*form);

  forms::Form& demo = *form;
  forms::Control& sites = demo["cmbPokerClick"];
  forms::Control& resume = demo["Command1"];
  // StartProgram's Get triggers this load event, and the window is shown only if the test left it
  // loaded.
  demo.OnLoad([&app, &resume] { ScreenSizeTest(app, resume); });
  // Only choosing an item runs the choice; typing into the list runs nothing.
  sites.OnClick([&app, &sites, &resume] { ChoosePokerSite(app, sites, resume); });
  resume.OnClick([&app] { Continue(app); });
  // The picture opens the same page as the matching site's table row.
  demo["Image1"].OnClick([&app] { app.platform().OpenWebPage(web::kPartyPoker); });
  demo["Label3"].OnClick([&app] { app.platform().OpenWebPage(web::kPokerRoomBonusPage); });
  demo["Label4"].OnClick([&app] { app.platform().OpenWebPage(web::kForumPage); });
  return form;
}

}  // namespace tavrin::shell
