#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>

#include "board/cards.h"
#include "shell/headless_app.h"

namespace tavrin::bench {

using shell::HeadlessApp;

const std::string kStartup = "frmDemo";
const std::string kHand = "frmHand";
const std::string kCards = "frmCards";
const std::string kClear = "cmdClear";
const std::string kBack = "cmdBack";

// Top pair on the flop, and no out hit on the turn or the river: the chain
// runs to its pair members and both later streets down their lists.
const std::array<std::string, 7> kSevenCards = {"txtASpade", "txtKDiamond", "txtKClub",   "txt9Heart",
                                                "txt4Spade", "txt7Diamond", "txt2Heart"};

// The measured steps stay out of line, so that the instruction count finds
// each of them by name.

[[gnu::noinline]] bool PlayHand(HeadlessApp& app, std::size_t cards) {
  bool played = true;
  for (std::size_t i = 0; i < cards; ++i) played &= app.Click(kCards, kSevenCards[i]);
  return app.Click(kHand, kClear) && played;
}

[[gnu::noinline]] bool ClickOnce(HeadlessApp& app, const std::string& form, const std::string& control) {
  return app.Click(form, control);
}

[[gnu::noinline]] bool StartToCardList(HeadlessApp& app) {
  app.Start();
  return app.Choose(kStartup, "cmbPokerClick", "None!") && app.Click(kStartup, "Command1") &&
         app.IsShown(kCards);
}

namespace {

using Clock = std::chrono::steady_clock;

bool Deal(HeadlessApp& app, std::size_t first, std::size_t end) {
  bool dealt = true;
  for (std::size_t i = first; i < end; ++i) dealt &= app.Click(kCards, kSevenCards[i]);
  return dealt;
}

// Both main windows open, as Continue leaves them, after one hand played
// outside the measured steps: even their first call then finds every name
// built and every buffer grown.
void OpenTable(HeadlessApp& app) {
  app.app().Run([&app] { app.app().Show(kCards); });
  Deal(app, 0, kSevenCards.size());
  app.Click(kHand, kClear);
}

// Takes the card of the slot back with Back, then deals again what Back
// took with it from the third flop card on.
bool TakeBack(HeadlessApp& app, std::size_t slot) {
  const bool taken = app.Click(kHand, kBack);
  return slot > board::kFlop3 ? taken && Deal(app, board::kFlop3, slot) : taken;
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void WholeHand(benchmark::State& state) {
  HeadlessApp app;
  OpenTable(app);
  const auto cards = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    if (!PlayHand(app, cards)) state.SkipWithError("a click found no clickable control");
  }
}

// Only the click is timed; taking the card back is not.
void Click(benchmark::State& state, std::size_t slot) {
  HeadlessApp app;
  OpenTable(app);
  if (!Deal(app, 0, slot)) state.SkipWithError("could not deal the cards before the slot");
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const bool clicked = ClickOnce(app, kCards, kSevenCards[slot]);
    state.SetIterationTime(Seconds(start));
    if (!clicked || !TakeBack(app, slot)) state.SkipWithError("a click found no clickable control");
  }
}

void ClearSevenCards(benchmark::State& state) {
  HeadlessApp app;
  OpenTable(app);
  for (auto _ : state) {
    if (!Deal(app, 0, kSevenCards.size())) state.SkipWithError("could not deal the seven cards");
    const Clock::time_point start = Clock::now();
    const bool cleared = ClickOnce(app, kHand, kClear);
    state.SetIterationTime(Seconds(start));
    if (!cleared) state.SkipWithError("Clear was not clickable");
  }
}

// From the program's start to the card list: the start-up window, a site
// that needs no client program, and Continue.
void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessApp app;
    const Clock::time_point start = Clock::now();
    const bool started = StartToCardList(app);
    state.SetIterationTime(Seconds(start));
    if (!started) state.SkipWithError("the card list did not open");
  }
}

void Register() {
  benchmark::RegisterBenchmark("WholeHand", WholeHand)->ArgName("cards")->Arg(5)->Arg(7);
  for (std::size_t slot = 0; slot < board::kSlotOrder.size(); ++slot) {
    const std::string name = "Click/" + std::string(board::kSlotOrder[slot]);
    benchmark::RegisterBenchmark(name.c_str(), Click, slot)->UseManualTime();
  }
  benchmark::RegisterBenchmark("Click/Clear", ClearSevenCards)->UseManualTime();
  benchmark::RegisterBenchmark("StartToCardList", StartUp)->UseManualTime();
}

}  // namespace
}  // namespace tavrin::bench

int main(int argc, char** argv) {
  tavrin::bench::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
