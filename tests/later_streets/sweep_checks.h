#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "hand_evaluator.h"

// What must hold of every turn and river answer, checked with the tests' own
// evaluator; shared by the random-deal sweep and the long sweeps.
namespace tavrin::later_streets::testing {

enum class Street { kTurn, kRiver };

// The advice and the outs memory as the hand window holds them.
struct StreetResult {
  std::string advice;
  std::string out_card;
  std::array<std::string, 21> outs;    // [n] is txtHelpOut<n>, n = 1 to 20
  std::array<std::string, 21> labels;  // [n] is txtHelpGot<n>
};

// Reads those fields of a hand window, which must outlive the reader.
class HandReader {
 public:
  explicit HandReader(const forms::Form& hand);
  StreetResult Read() const;
  const std::string& Advice() const { return advice_->text(); }

 private:
  const forms::Control* advice_;
  const forms::Control* out_card_;
  std::array<const forms::Control*, 21> outs_{};
  std::array<const forms::Control*, 21> labels_{};
};

// What is wrong with the street's answer about the cards, the six known on
// the turn or the seven on the river, the new card last; empty when sound.
std::string CheckAnswer(std::span<const Card> cards, Street street, const std::string& advice);

// What is wrong with the memory that the turn leaves for the river; empty when
// sound.
std::string CheckTurnMemory(std::span<const Card> six_cards, const StreetResult& turn);

// What the street missed: its closing answer (no help, or on the turn a
// pocket pair kept) although the new card hits an out that the street before
// it left (`before`), or makes a hand with it that the street looks for: on
// the turn a flush draw or an open-ended straight draw, on the river a
// straight. Empty when nothing was missed.
std::string CheckNothingMissed(std::span<const Card> cards, Street street, const StreetResult& before,
                               const std::string& advice);

// How many answers of each kind: by the answer's first sentence, or by the
// name of the step that gave it.
using AnswerCounts = std::map<std::string, std::int64_t, std::less<>>;
void Count(AnswerCounts& counts, std::string_view key);
// The first sentence of an answer.
std::string_view AnswerKind(std::string_view advice);
void PrintCounts(std::ostream& out, const std::string& title, const AnswerCounts& counts);

// A failure without the details of its hand: the street, the answer's first
// sentence and what was wrong.
std::string FailureKind(Street street, std::string_view advice, const std::string& fault);

// Failures by kind, each with its count and the first hand that showed it.
class FailureLog {
 public:
  // `describe` is called only for the first hand of a kind.
  void Add(const std::string& kind, const std::function<std::string()>& describe);
  void Merge(const FailureLog& other);
  std::int64_t total() const;
  std::vector<std::string> Reports() const;

 private:
  struct Sample {
    std::int64_t count = 0;
    std::string first_hand;
  };
  std::map<std::string, Sample> kinds_;
};

// The card list's button of the card, "txt10Spade".
std::string CardButtonOf(const Card& card);

std::string DescribeCards(std::span<const Card> cards);
// The cards in slot order, what was wrong, and what each street left.
std::string DescribeHand(std::span<const Card> cards, const std::string& fault, const StreetResult& flop,
                         const StreetResult& turn, const std::string& river_advice);

}  // namespace tavrin::later_streets::testing
