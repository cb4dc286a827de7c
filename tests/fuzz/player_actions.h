#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "advice_catalogue.h"
#include "shell/headless_app.h"

// Plays sequences of player actions through the headless program and checks,
// after every action, what must hold whatever the player clicks: the
// GoogleTest fuzzer and the libFuzzer target share this.
namespace tavrin::fuzz {

// What the machine is like when the program starts.
struct Machine {
  bool small_screen = false;
  std::uint8_t installed_clients = 0;  // one bit for each poker site's client program
};

struct Session {
  Machine machine;
  std::vector<std::uint8_t> actions;  // each picks a player action, modulo their number
};

// The first byte sets up the machine; each further byte picks an action.
Session SessionFromBytes(std::span<const std::uint8_t> bytes);

// How far the checks reached: how often each street's advice was shown.
struct Reach {
  std::int64_t actions = 0;
  std::int64_t refused = 0;        // clicks the player could not make
  std::int64_t after_the_end = 0;  // actions after the program had ended
  std::int64_t advice[5] = {};     // by Street, a non-empty advice checked
};

// Watches the program's windows come and go, and checks after each action
// what must hold whatever the player did.
class ProgramCheck : public forms::Application::Listener {
 public:
  explicit ProgramCheck(shell::HeadlessApp& program);
  ~ProgramCheck() override;

  void FormCreated(forms::Form& form) override;
  void FormUnloaded(forms::Form& form) override;

  // Call before each action; then After returns the empty text when
  // everything holds, else the first thing that does not.
  void Before();
  std::string After(Reach* reach = nullptr) const;
  // The slots, the advice and the outs memory, for a report.
  std::string Describe() const;

 private:
  struct HandFields;
  struct CardListFields;

  using SlotCards = std::array<std::optional<int>, 7>;  // each slot's card as its button's place

  std::string CheckSlots(SlotCards& cards) const;
  std::string CheckAdvice(Street street, Reach* reach) const;
  std::string CheckOuts(Street street) const;

  shell::HeadlessApp& program_;
  int created_ = 0;
  bool ended_before_ = false;
  int created_before_ = 0;
  std::unique_ptr<HandFields> hand_;
  std::unique_ptr<CardListFields> cards_;
};

struct Outcome {
  std::size_t actions_run = 0;  // up to and including the action after which the fault showed
  std::string fault;            // empty when every check held after every action
  std::string state;            // the program's state when the fault showed
};

Outcome Play(const Session& session, Reach* reach = nullptr);

// A shorter session that still shows a fault, found by dropping actions.
Session Shrink(Session failing);

// The machine and each action, one a line, marking those the player could not make.
std::string Describe(const Session& session);

}  // namespace tavrin::fuzz
