/*
 * Exercises a window layer in which registered factories build named windows on first access.
 * Windows run load and unload handlers, raise a change event on every write before the write
 * returns, and end the program when the last loaded window goes. A window unloaded during an
 * action stays usable until that action returns. The last test checks which strings ParseInt16
 * accepts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/number.h"

namespace tavrin::forms {
namespace {

// Two small windows: "main", whose load writes into "side", and "side".
class WindowLayerTest : public ::testing::Test {
 protected:
  // Factories run only when a window is first touched. Main's load touches side, so loading main
  // also loads side if it is not yet loaded, and the write lands after side's own load, replacing
  // its design text.
  WindowLayerTest() : app(platform) {
    app.Register("main", [this](Application& app) {
      auto form = std::make_unique<Form>(FormDesign{.name = "main"});
      form->Add({.name = "txtField"});
      form->Add({.name = "cmdGo", .kind = ControlKind::Button});
      form->OnLoad([this, &app] {
        events.push_back("main load");
        app.Field("side", "txtNote").SetText("from main");
      });
      form->OnUnload([this] { events.push_back("main unload"); });
      return form;
    });
    app.Register("side", [this](Application&) {
      auto form = std::make_unique<Form>(FormDesign{.name = "side"});
      form->Add({.name = "txtNote", .text = "design"});
      form->OnLoad([this] { events.push_back("side load"); });
      return form;
    });
  }

  // Declared before app because members are built in declaration order and app is constructed from
  // platform.
  RecordingPlatform platform;
  Application app;
  std::vector<std::string> events;
};

TEST_F(WindowLayerTest, EveryWriteRaisesTheChangeEventAtOnce) {
  Control& field = app.Field("main", "txtField");
  std::vector<std::string> seen;
  field.OnChange([&] { seen.push_back(field.text()); });
  // Writing the same text twice still raises two events, and each handler has run before SetText
  // returns, which is why "after" lands between them.
  field.SetText("K");
  field.SetText("K");
  seen.push_back("after");
  field.SetText("");
  EXPECT_EQ(seen, (std::vector<std::string>{"K", "K", "after", ""}));
}

TEST_F(WindowLayerTest, WindowsAreCreatedOnFirstTouchAndAfreshAfterUnload) {
  EXPECT_FALSE(app.IsLoaded("main"));
  app.Field("main", "txtField").SetText("kept?");
  EXPECT_EQ(events, (std::vector<std::string>{"main load", "side load"}));
  EXPECT_EQ(app.Field("side", "txtNote").text(), "from main");

  app.Unload("main");
  EXPECT_FALSE(app.IsLoaded("main"));
  EXPECT_EQ(app.Field("main", "txtField").text(), "") << "a window comes back in its design state";
  // Side stayed loaded, so recreating main runs only main's load, after the "main unload" that
  // Unload recorded.
  EXPECT_EQ(events.back(), "main load");
}

TEST_F(WindowLayerTest, UnloadingAWindowThatDoesNotExistCreatesNothing) {
  app.Unload("main");
  EXPECT_FALSE(app.IsLoaded("main"));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(app.Ended());
}

TEST_F(WindowLayerTest, TheProgramEndsWhenTheLastWindowIsUnloaded) {
  // What a front end sees of the end while it hears of each window going.
  struct EndWatcher : Application::Listener {
    explicit EndWatcher(const Application& app) : app(app) {}
    void FormCreated(Form&) override {}
    // Ended() is read inside the unload notice, so the expectation below shows the end is already
    // recorded when the last window's unload is reported.
    void FormUnloaded(Form& form) override { heard.push_back(form.name() + (app.Ended() ? " ended" : " goes on")); }
    const Application& app;
    std::vector<std::string> heard;
  } watcher(app);
  app.SetListener(&watcher);

  app.Show("main");
  app.Unload("side");
  EXPECT_FALSE(app.Ended());
  app.Unload("main");
  EXPECT_TRUE(app.Ended());
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"side goes on", "main ended"}));
}

TEST_F(WindowLayerTest, AHandlerMayUnloadItsOwnWindow) {
  Form& main = app.Get("main");
  main["cmdGo"].OnClick([&] {
    app.Unload("main");
    // The window is gone from the application but still usable until the
    // click has returned.
    main["txtField"].SetText("late write");
    events.push_back(app.IsLoaded("main") ? "still loaded" : "gone");
  });
  // Click runs the handler as an action, and the unloaded window is kept alive until it returns,
  // so main still refers to a live window for the late write.
  app.Click(main["cmdGo"]);
  EXPECT_EQ(events.back(), "gone");
  EXPECT_FALSE(app.IsLoaded("main"));
}

TEST_F(WindowLayerTest, AWindowUnloadedByItsOwnLoadOutlivesTheCallThatCreatedIt) {
  // The window's handlers die with it; the token tells when that happens.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> alive = token;
  app.Register("brief", [&token](Application& app) {
    auto form = std::make_unique<Form>(FormDesign{.name = "brief"});
    // The factory holds token by reference and moves it into this handler when it runs, so
    // afterwards only the window's handler owns the int and alive expires when that handler is
    // destroyed.
    form->OnLoad([&app, held = std::move(token)] { app.Unload("brief"); });
    return form;
  });
  Form& brief = app.Get("brief");  // outside any action
  EXPECT_FALSE(app.IsLoaded("brief"));
  EXPECT_FALSE(alive.expired()) << "the caller still holds the window";
  EXPECT_EQ(brief.name(), "brief");
  // Running any action, even an empty one, destroys windows that were unloaded outside an action.
  app.Run([] {});
  EXPECT_TRUE(alive.expired()) << "the next action ends it";
}

TEST_F(WindowLayerTest, ShowAndHideKeepOneWindowAndItsState) {
  app.Show("side");
  app.Field("side", "txtNote").SetText("typed");
  app.Hide("side");
  // Hide keeps the window loaded, so this Show finds the same instance with the typed text.
  app.Show("side");
  EXPECT_TRUE(app.Get("side").shown());
  EXPECT_EQ(app.Field("side", "txtNote").text(), "typed");
}

TEST(ParseInt16Test, AcceptsOnlyWholeDecimalNumbersInRange) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Only digits with an optional leading minus pass; whitespace, a decimal point, letters and the
  // empty string fail. The range is that of a 16-bit signed int, so 32768 fails while -32768
  // passes.
  const Case cases[] = {{"213", 213}, {"10", 10}, {"-1", -1},      {"0", 0},         {"", std::nullopt},
                        {"ten", std::nullopt},  {" 2", std::nullopt}, {"2 ", std::nullopt},
                        {"4.5", std::nullopt},  {"32768", std::nullopt}, {"-32768", -32768}};
  for (const Case& c : cases) EXPECT_EQ(ParseInt16(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tavrin::forms
