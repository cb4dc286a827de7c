/*
 * Plays a session against a headless copy of the program and checks it after the start and after
 * every action. Run sets up the machine from the session, attaches a ProgramCheck as the
 * application's listener so it hears of each window created or unloaded, then for each action byte
 * picks a weighted Action, calls Before, runs it and calls After, stopping at the first fault.
 * ProgramCheck keeps pointers to the hand and card-list controls while those windows exist and
 * checks the slots, the card buttons, the advice and the outs memory in that order. Shrink and
 * Describe replay sessions through the same Run.
 */
#include "player_actions.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>

#include "board/cards.h"
#include "board/windows.h"
#include "shell/headless_app.h"
#include "shell/help_windows.h"
#include "shell/startup_window.h"

namespace tavrin::fuzz {
namespace {

using forms::Control;
using forms::Form;

constexpr const char* kHand = board::kHandWindow;
constexpr const char* kCards = board::kCardList;
constexpr const char* kStartup = shell::kStartupWindow;

// The poker sites' client programs that the start-up choices look for.
constexpr std::array<const char*, 7> kClientPrograms = {
    "C:\\Program Files\\EmpirePoker\\EmpirePoker.exe",   "C:\\Program Files\\partypoker\\PartyPoker.exe",
    "C:\\Program Files\\PacificPoker\\pacificpoker.exe", "C:\\Program Files\\Noble Poker\\casino.exe",
    "C:\\Program Files\\UltimateBet\\UltimateBett.exe",  "C:\\Program Files\\Absolute Poker\\mainclient.exe",
    "C:\\Program Files\\ParadisePoker\\client.exe"};

// The start-up, hand, card-list, instructions and about windows, plus one window for each tell
// from 1 to kTellCount; BuildActions gives each one close action.
std::vector<std::string> AllWindows() {
  std::vector<std::string> windows = {kStartup, kHand, kCards, shell::kInstructionsWindow,
                                      shell::kAboutWindow};
  for (int tell = 1; tell <= shell::kTellCount; ++tell) windows.push_back(shell::TellWindow(tell));
  return windows;
}

struct Action {
  enum class Kind { kClick, kChoose, kMenu, kClose } kind;
  std::string form;
  std::string control;  // empty for kClose
  std::string item;     // the list item for kChoose
  int index = 0;        // the menu item for kMenu

  // Whether the player could make it; a window can always be closed.
  bool Run(shell::HeadlessApp& program) const {
    // Click, Choose and MenuClick report whether the player could make the action; Close has no
    // result, so a close always counts as taken.
    switch (kind) {
      case Kind::kClick:
        return program.Click(form, control);
      case Kind::kChoose:
        return program.Choose(form, control, item);
      case Kind::kMenu:
        return program.MenuClick(form, control, index);
      case Kind::kClose:
        program.Close(form);
        return true;
    }
    // Reached only for a Kind value outside the enum's four.
    return false;
  }

  // One line of the session log, such as "click F.cmdBack" or "menu F.tbCards item 2" for a form
  // named F.
  std::string Describe() const {
    switch (kind) {
      case Kind::kClick:
        return "click " + form + "." + control;
      case Kind::kChoose:
        return "choose " + form + "." + control + " \"" + item + "\"";
      case Kind::kMenu:
        return "menu " + form + "." + control + " item " + std::to_string(index);
      case Kind::kClose:
        return "close " + form;
    }
    return "";
  }
};

// Every action a player can take, each as often as a byte should pick it:
// cards most, so that hands reach the river, and the windows' close boxes
// least, so that sessions do not end at once.
std::vector<Action> BuildActions() {
  using Kind = Action::Kind;
  // The vector holds copies, so an action's weight is simply how many times it appears, and
  // ActionOf picks by position.
  std::vector<Action> actions;
  const auto add = [&actions](int times, const Action& action) {
    actions.insert(actions.end(), times, action);
  };
  // Every card button three times; there are far more cards than any other group, so card clicks
  // make up most of the list.
  for (std::string_view suit : board::kSuits) {
    for (std::string_view rank : board::kRankTexts) {
      add(3, {Kind::kClick, kCards, board::CardButton(rank, suit)});
    }
  }
  // Back at weight 12 and Clear at 6 let hands be unwound as well as built.
  add(12, {Kind::kClick, kHand, "cmdBack"});
  add(6, {Kind::kClick, kHand, "cmdClear"});
  add(1, {Kind::kClick, kHand, "lblOPDF"});
  // Player counts from 10 down to 2, chosen by their list item text.
  for (const char* count : {"10", "9", "8", "7", "6", "5", "4", "3", "2"}) {
    add(1, {Kind::kChoose, kCards, "cmbNoPlayers", count});
  }
  // Menu items 0 to 3 of tbCards; these actions carry no list item.
  for (int item = 0; item <= 3; ++item) add(1, {Kind::kMenu, kCards, "tbCards", "", item});
  for (int face = 1; face <= 8; ++face) add(1, {Kind::kClick, kCards, "imgFace" + std::to_string(face)});
  // Each start-up list choice, by its exact item text, twice.
  for (const char* site : {"Party Poker (Use Code 8163059 For Your Free Signup Bonus!)", "Pacific Poker",
                           "Empire Poker (Use Code STACK2908 For Your Free Signup Bonus!)", "Noble Poker",
                           "Absolute Poker", "Ultimate Bet", "Paradise Poker", "Other", "None!"}) {
    add(2, {Kind::kChoose, kStartup, "cmbPokerClick", site});
  }
  // Command1 is what the tests' Table clicks to get from the start-up window to the card list, so
  // it gets a heavy weight.
  add(12, {Kind::kClick, kStartup, "Command1"});
  for (const char* link : {"Image1", "Label3", "Label4"}) add(1, {Kind::kClick, kStartup, link});
  // A close is sent even when its window is not open.
  for (const std::string& window : AllWindows()) add(1, {Kind::kClose, window});
  return actions;
}

// Built on first use and shared by every session; as a function-local static it is initialised
// once, even if first called from several threads.
const std::vector<Action>& Actions() {
  static const std::vector<Action> actions = BuildActions();
  return actions;
}

// A byte picks by remainder: with N actions, byte b picks action b mod N.
const Action& ActionOf(std::uint8_t byte) { return Actions()[byte % Actions().size()]; }

// The position in board::kSuits, which also orders each slot's pictures and the suit blocks of the
// card buttons.
std::optional<int> SuitIndex(const std::string& suit) {
  for (std::size_t i = 0; i < board::kSuits.size(); ++i) {
    if (suit == board::kSuits[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

// The card's place among the card buttons: suit by suit, from the Ace down.
std::optional<int> CardIndex(const std::string& rank, const std::string& suit) {
  const auto suit_index = SuitIndex(suit);
  const auto code = board::RankCodeOf(rank);
  if (!suit_index || !code) return std::nullopt;
  // Example: the Ace of the second suit is 1*13 + 0 = 13, and the rank one code below it is 14.
  // This agrees with CardListFields' s*13 + r only while kRankTexts runs from the Ace down.
  return *suit_index * 13 + (board::kAceCode - *code);
}

bool IsOneOf(const std::string& text, const std::array<std::string_view, 5>& texts) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Compares the text with each decimal code in turn, so "07" or " 7" fails where "7" passes.
bool IsRankCode(const std::string& text, int lowest, int highest) {
  for (int code = lowest; code <= highest; ++code) {
    if (text == std::to_string(code)) return true;
  }
  return false;
}

// Outs 1 to 4 hold rank texts and outs 10 and 11 rank codes; "0" is a spent out.
std::string OutFault(int n, const std::string& out, bool turn_dealt) {
  // This holds for every n, even before the flop; CheckOuts still treats a "0" as recorded when it
  // looks for outs without a flop.
  if (out.empty() || out == "0") return "";
  if (n >= 1 && n <= 4 && board::RankCodeOf(out)) return "";
  // Only the turn's straight outs after a flopped two pair run one past the
  // ranks at either end.
  if ((n == 10 || n == 11) && IsRankCode(out, turn_dealt ? board::kTwoCode - 1 : board::kTwoCode,
                                         turn_dealt ? board::kAceCode + 1 : board::kAceCode)) {
    return "";
  }
  // Reached for outs 5 to 9 and 12 to 20 holding any text but "0", and for outs 1 to 4, 10 and 11
  // holding text outside their range; e.g. out 10 holding "200" gives: out 10 holds "200".
  return "out " + std::to_string(n) + " holds \"" + out + "\"";
}

// Labels use the outs' numbering: labels 1 to 4 take a rank-out label, 10 and 11 a straight-out
// label, and every other label must stay empty.
std::string LabelFault(int n, const std::string& label) {
  if (label.empty()) return "";
  if (n >= 1 && n <= 4 && IsOneOf(label, kRankOutLabels)) return "";
  if ((n == 10 || n == 11) && IsOneOf(label, kStraightOutLabels)) return "";
  return "label " + std::to_string(n) + " is \"" + label + "\"";
}

// Indices 1, 4, 5 and 6 are the slots that complete the pocket, flop, turn and river. Only the
// latest filled slot is read, because CheckSlots has already rejected gaps; a lone first card is
// still kNone.
Street StreetOf(const std::array<std::optional<int>, 7>& cards) {
  if (cards[6]) return Street::kRiver;
  if (cards[5]) return Street::kTurn;
  if (cards[4]) return Street::kFlop;
  if (cards[1]) return Street::kPreFlop;
  return Street::kNone;
}

}  // namespace

// The fields the checks read, found once when their window is created.
struct ProgramCheck::HandFields {
  // Pointers into the hand window's controls, valid only while that window exists; FormUnloaded
  // drops the whole HandFields.
  struct Slot {
    const Control* rank = nullptr;
    const Control* suit = nullptr;
    const Control* code = nullptr;
    // In kSuits order, so a card's SuitIndex names the one picture it must show.
    std::array<const Control*, 4> pictures{};
  };

  explicit HandFields(const Form& hand)
      : advice(&hand["txtAdvice"]), count(&hand["txtOuts"]), flush_out(&hand["txtOutCard"]) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const std::string_view slot = board::kSlotOrder[i];
      slots[i].rank = &hand[board::SlotText(slot)];
      slots[i].suit = &hand[board::SlotSuit(slot)];
      slots[i].code = &hand[board::SlotRank(slot)];
      for (std::size_t s = 0; s < board::kSuits.size(); ++s) {
        slots[i].pictures[s] = &hand[board::SlotPicture(slot, board::kSuits[s])];
      }
    }
    // Outs and labels 1 to 20 are looked up by name; index 0 stays null and is never read.
    for (int n = 1; n <= 20; ++n) {
      outs[n] = &hand["txtHelpOut" + std::to_string(n)];
      labels[n] = &hand["txtHelpGot" + std::to_string(n)];
    }
  }

  std::array<Slot, 7> slots;
  const Control* advice;
  const Control* count;
  const Control* flush_out;
  std::array<const Control*, 21> outs{};    // index 0 unused
  std::array<const Control*, 21> labels{};  // index 0 unused
};

// Buttons in the order CardIndex numbers cards: suit block times 13, plus the position in
// kRankTexts.
struct ProgramCheck::CardListFields {
  explicit CardListFields(const Form& cards) {
    for (std::size_t s = 0; s < board::kSuits.size(); ++s) {
      for (std::size_t r = 0; r < board::kRankTexts.size(); ++r) {
        buttons[s * 13 + r] = &cards[board::CardButton(board::kRankTexts[r], board::kSuits[s])];
      }
    }
  }
  std::array<const Control*, 52> buttons{};
};

// Registering here means the check must be built before Start to see the first windows created;
// the destructor unregisters it.
ProgramCheck::ProgramCheck(shell::HeadlessApp& program) : program_(program) {
  program_.app().SetListener(this);
}

ProgramCheck::~ProgramCheck() { program_.app().SetListener(nullptr); }

// created_ counts every window created, whatever its name; After compares it with the count Before
// saved.
void ProgramCheck::FormCreated(Form& form) {
  ++created_;
  // A newly created hand or card-list window replaces the cached pointers, so they point into the
  // current instance.
  if (form.name() == kHand) {
    hand_ = std::make_unique<HandFields>(form);
  }
  if (form.name() == kCards) cards_ = std::make_unique<CardListFields>(form);
}

// A null hand_ or cards_ means that window is not open, so After never reads controls of an
// unloaded window.
void ProgramCheck::FormUnloaded(Form& form) {
  if (form.name() == kHand) hand_.reset();
  if (form.name() == kCards) cards_.reset();
}

// Taken before an action, so After can tell whether the program had already ended and whether any
// window appeared since.
void ProgramCheck::Before() {
  ended_before_ = program_.Ended();
  created_before_ = created_;
}

std::string ProgramCheck::After(Reach* reach) const {
  // Once the program has ended, an action may neither create a window nor bring the program back
  // from its end.
  if (ended_before_ && (created_ != created_before_ || !program_.Ended())) {
    return "a window opened after the end";
  }
  // Stays all empty when the hand window is closed, so the button check then expects every card
  // button to be enabled.
  SlotCards cards{};
  if (hand_) {
    // The slots come first: the button check needs the cards CheckSlots fills in, and a broken
    // slot would otherwise surface as a misleading button fault.
    if (std::string fault = CheckSlots(cards); !fault.empty()) return fault;
  }
  if (cards_) {
    for (int card = 0; card < 52; ++card) {
      const bool in_slot = std::find(cards.begin(), cards.end(), card) != cards.end();
      // A button must be disabled exactly when its card lies in a slot, so enabled() equal to
      // in_slot is a fault either way.
      if (cards_->buttons[card]->enabled() == in_slot) {
        return cards_->buttons[card]->name() + (in_slot ? " is enabled while its card lies in a slot"
                                                        : " is disabled while its card lies in no slot");
      }
    }
  }
  // The advice and the outs live in the hand window, so with it closed nothing more is checked.
  if (!hand_) return "";
  const Street street = StreetOf(cards);
  if (std::string fault = CheckAdvice(street, reach); !fault.empty()) return fault;
  return CheckOuts(street);
}

std::string ProgramCheck::Describe() const {
  if (!hand_) return "the hand window is not open";
  std::ostringstream out;
  out << "slots:";
  for (const HandFields::Slot& slot : hand_->slots) {
    // Each slot is shown as its rank text plus the first letter of its suit text, e.g. "A" of
    // "Spade" as "AS", or "--" when empty.
    out << " " << (slot.rank->text().empty() ? "--" : slot.rank->text() + slot.suit->text().substr(0, 1));
  }
  out << "\nadvice: \"" << hand_->advice->text() << "\"\nouts count \"" << hand_->count->text()
      << "\", flush out \"" << hand_->flush_out->text() << "\"";
  for (int n = 1; n <= 20; ++n) {
    // Only outs whose value or label is set are listed.
    if (hand_->outs[n]->text().empty() && hand_->labels[n]->text().empty()) continue;
    out << "\nout " << n << ": \"" << hand_->outs[n]->text() << "\" \"" << hand_->labels[n]->text() << "\"";
  }
  return out.str();
}

// Every filled slot holds a card shown by its suit's picture alone, with its
// rank code; slots fill from the first; no card lies in two slots.
std::string ProgramCheck::CheckSlots(SlotCards& cards) const {
  // Turns true at the first empty slot; any filled slot after it is then a fault.
  bool gap = false;
  for (std::size_t i = 0; i < hand_->slots.size(); ++i) {
    const HandFields::Slot& slot = hand_->slots[i];
    const std::string name(board::kSlotOrder[i]);
    const std::string& rank = slot.rank->text();
    std::array<bool, 4> shown{};
    for (std::size_t s = 0; s < shown.size(); ++s) shown[s] = slot.pictures[s]->visible();
    const auto shown_count = std::count(shown.begin(), shown.end(), true);
    if (rank.empty()) {
      gap = true;
      // An empty slot must also have no suit text, no rank code and no visible picture.
      if (!slot.suit->text().empty() || !slot.code->text().empty() || shown_count != 0) {
        return name + " is empty but keeps its suit, rank code or picture";
      }
      continue;
    }
    if (gap) return name + " holds a card after an empty slot";
    // CardIndex fails on a rank or suit text it does not know, and the report quotes both texts.
    cards[i] = CardIndex(rank, slot.suit->text());
    if (!cards[i]) return name + " holds \"" + rank + "\" of \"" + slot.suit->text() + "\"";
    // Sound to dereference, since CardIndex has just succeeded on the same suit text.
    const auto suit = static_cast<std::size_t>(*SuitIndex(slot.suit->text()));
    // Exactly one picture may be visible, and it must be the one at the suit's index.
    if (shown_count != 1 || !shown[suit]) return name + " does not show the picture of its suit alone";
    // The rank code field must hold RankCodeOf(rank) in decimal.
    if (slot.code->text() != std::to_string(*board::RankCodeOf(rank))) {
      return name + " has rank code \"" + slot.code->text() + "\"";
    }
    // Each slot is compared only with earlier ones, so each pair is checked once and the report
    // names the earlier slot first, as in "Pocket1 and Pocket2".
    for (std::size_t j = 0; j < i; ++j) {
      if (cards[j] == cards[i]) {
        return std::string(board::kSlotOrder[j]) + " and " + name + " hold the same card";
      }
    }
  }
  return "";
}

// The pre-flop and the flop may leave no advice (Back empties it; the flop
// has none for some pairs of aces); the turn and the river always answer.
std::string ProgramCheck::CheckAdvice(Street street, Reach* reach) const {
  const std::string& advice = hand_->advice->text();
  if (advice.empty()) {
    if (street == Street::kTurn || street == Street::kRiver) {
      return std::string("no advice on the ") + StreetName(street);
    }
    return "";
  }
  // Advice that is not empty needs at least both pocket cards.
  if (street == Street::kNone) return "advice without a pocket";
  if (!IsAdviceOf(street, advice)) {
    return std::string("the advice is not one of the ") + StreetName(street) + "'s";
  }
  // Indexed by the Street value, which is 1 to 4 here because kNone has already returned; only
  // advice that passed is counted.
  if (reach != nullptr) ++reach->advice[static_cast<int>(street)];
  return "";
}

// Until the flop is complete the outs memory stays empty.
std::string ProgramCheck::CheckOuts(Street street) const {
  const bool flop_dealt = street == Street::kFlop || street == Street::kTurn || street == Street::kRiver;
  const bool turn_dealt = street == Street::kTurn || street == Street::kRiver;
  const std::string& flush_out = hand_->flush_out->text();
  // When set, the flush out must be a suit text from kSuits, whatever the street.
  if (!flush_out.empty() && !SuitIndex(flush_out)) return "flush out \"" + flush_out + "\"";
  // Records whether anything of the outs memory is filled, the count and "0" outs included.
  bool any = !flush_out.empty() || !hand_->count->text().empty();
  for (int n = 1; n <= 20; ++n) {
    const std::string& out = hand_->outs[n]->text();
    const std::string& label = hand_->labels[n]->text();
    // Each value and label is checked before the street, so a bad value is reported as such even
    // before the flop.
    if (std::string fault = OutFault(n, out, turn_dealt); !fault.empty()) return fault;
    if (std::string fault = LabelFault(n, label); !fault.empty()) return fault;
    any = any || !out.empty() || !label.empty();
  }
  if (any && !flop_dealt) return "outs recorded without a flop";
  return "";
}

namespace {

// Plays the session until the first fault; with a log, notes each action.
Outcome Run(const Session& session, Reach* reach, std::vector<std::string>* log) {
  shell::HeadlessApp program;
  // 800 pixels of 15 twips each; Describe reports the other case as 1024.
  if (session.machine.small_screen) program.platform().screen.width_twips = 800.0 * 15;
  for (std::size_t i = 0; i < kClientPrograms.size(); ++i) {
    // Bit i makes kClientPrograms[i] exist; e.g. 0x05 installs the first and third.
    if (session.machine.installed_clients >> i & 1) {
      program.platform().existing_files.insert(kClientPrograms[i]);
    }
  }
  // Attached after the machine is set up and before Start, so it sees the start-up windows being
  // created.
  ProgramCheck check(program);

  Outcome outcome;
  // Saves the fault with the check's description of the state at that moment and returns the
  // outcome, which ends the run.
  const auto fail = [&](std::string fault) {
    outcome.fault = std::move(fault);
    outcome.state = check.Describe();
    return outcome;
  };
  // The start is checked like an action, and an exception from it becomes a fault instead of
  // escaping.
  check.Before();
  try {
    program.Start();
  } catch (const std::exception& error) {
    return fail(std::string("the start threw: ") + error.what());
  }
  if (std::string fault = check.After(reach); !fault.empty()) return fail("after the start: " + fault);

  for (std::uint8_t byte : session.actions) {
    const Action& action = ActionOf(byte);
    // Counted before running, so actions_run includes the failing action, which Shrink uses to cut
    // the tail.
    ++outcome.actions_run;
    // Read before the action, so reach counts actions sent to a program that had already ended.
    const bool ended = program.Ended();
    check.Before();
    bool taken = false;
    try {
      taken = action.Run(program);
    } catch (const std::exception& error) {
      return fail(action.Describe() + " threw: " + error.what());
    }
    // Logged only after the action returns, so an action that throws is not logged; its text
    // appears in the fault instead.
    if (log != nullptr) log->push_back(action.Describe() + (taken ? "" : "  (refused)"));
    if (reach != nullptr) {
      ++reach->actions;
      reach->refused += !taken;
      reach->after_the_end += ended;
    }
    if (std::string fault = check.After(reach); !fault.empty()) return fail(fault);
  }
  return outcome;
}

}  // namespace

// Empty input gives a default machine and no actions. The first byte's low seven bits pick the
// clients, one per kClientPrograms entry, and 0xF8 and above gives the small screen: 0xF9 gives
// clients 0x79 and a small screen, while 0x05 gives clients 0x05 and the normal screen.
Session SessionFromBytes(std::span<const std::uint8_t> bytes) {
  Session session;
  if (bytes.empty()) return session;
  session.machine.installed_clients = bytes[0] & 0x7F;
  session.machine.small_screen = bytes[0] >= 0xF8;
  session.actions.assign(bytes.begin() + 1, bytes.end());
  return session;
}

// Runs without a log; a Reach passed in is added to, so one Reach can gather counts over many
// sessions.
Outcome Play(const Session& session, Reach* reach) { return Run(session, reach, nullptr); }

// The session is first cut after the action that failed. Then chunks of half its length, a quarter
// and so on down to one action are tried for removal at each position. A removal is kept whenever
// the shorter session still shows a fault, of any kind, and that session is cut again after its
// failing action. E.g. ten actions try chunks of 5, 2 and 1.
Session Shrink(Session failing) {
  failing.actions.resize(Play(failing).actions_run);
  for (std::size_t chunk = std::max<std::size_t>(failing.actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start + chunk <= failing.actions.size();) {
      Session shorter = failing;
      shorter.actions.erase(shorter.actions.begin() + static_cast<std::ptrdiff_t>(start),
                            shorter.actions.begin() + static_cast<std::ptrdiff_t>(start + chunk));
      const Outcome outcome = Play(shorter);
      // The shorter session passes, so the chunk is needed: keep it and move past it.
      if (outcome.fault.empty()) {
        start += chunk;
        continue;
      }
      // Start stays where it is, since the next chunk now lies there.
      shorter.actions.resize(outcome.actions_run);
      failing = std::move(shorter);
    }
  }
  return failing;
}

std::string Describe(const Session& session) {
  std::vector<std::string> log;
  // Replays with a log; the report gives the machine, each action with refusals marked, and the
  // fault and state if one shows.
  const Outcome outcome = Run(session, nullptr, &log);
  std::ostringstream out;
  out << "screen " << (session.machine.small_screen ? "800" : "1024") << " pixels wide; client programs:";
  for (std::size_t i = 0; i < kClientPrograms.size(); ++i) {
    if (session.machine.installed_clients >> i & 1) out << " " << kClientPrograms[i];
  }
  // With none of the seven bits set, no client is listed, so "none" is written.
  if ((session.machine.installed_clients & 0x7F) == 0) out << " none";
  out << "\nstart\n";
  for (const std::string& line : log) out << line << "\n";
  if (!outcome.fault.empty()) out << "fault: " << outcome.fault << "\n" << outcome.state << "\n";
  return out.str();
}

}  // namespace tavrin::fuzz
