#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/cards.h"
#include "flop/flop_cards.h"
#include "flop/flop_chain.h"
#include "flop/outs_writers.h"

namespace tavrin::flop_pairs::testing {

// The writes of an answer in their order, as "field=value".
inline std::vector<std::string> WriteLog(const flop::OutsRecord& outs) {
  std::vector<std::string> log;
  for (const auto& [field, text] : outs.writes()) log.push_back(field + "=" + text);
  return log;
}

// A card written as its rank text and the first letter of its suit, "10H";
// without a letter the card takes the given suit.
inline flop::FlopCard Card(std::string_view text, std::string_view default_suit = "Spade") {
  static constexpr std::string_view kSuitWords[] = {"Spade", "Heart", "Diamond", "Club"};
  std::string_view suit = default_suit;
  std::string_view rank = text;
  for (std::string_view word : kSuitWords) {
    if (!text.empty() && text.back() == word.front()) {
      suit = word;
      rank.remove_suffix(1);
    }
  }
  const auto code = static_cast<std::int16_t>(board::RankCodeOf(rank).value_or(0));
  return {std::string(rank), code, std::string(suit)};
}

// A hand as dealt: "Pocket1 Pocket2 Flop1 Flop2 Flop3". Cards without a suit
// get Spade, Heart, Diamond, Club, Spade in turn, which holds no flush draw.
inline flop::FlopHand Dealt(std::string_view hand) {
  static constexpr std::string_view kTurnSuits[] = {"Spade", "Heart", "Diamond", "Club", "Spade"};
  std::vector<flop::FlopCard> cards;
  std::size_t start = 0;
  while (start < hand.size()) {
    std::size_t end = hand.find(' ', start);
    if (end == std::string_view::npos) end = hand.size();
    if (end > start) cards.push_back(Card(hand.substr(start, end - start), kTurnSuits[cards.size() % 5]));
    start = end + 1;
  }
  cards.resize(5);
  return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

// What an answer writes, in the order of the writes.
struct ExpectedOuts {
  std::string count;
  std::vector<std::string> rank_outs;  // entries 1 to 4
  std::string flush;                   // empty: not written
  std::vector<std::string> straight_outs;
};

inline std::vector<std::string> ExpectedLog(const ExpectedOuts& expected) {
  std::vector<std::string> log = {"txtOuts=" + expected.count};
  const char* labels[] = {"3 of a Kind", "Two Pair", "Two Pair", "Two Pair"};
  for (std::size_t i = 0; i < expected.rank_outs.size(); ++i) {
    log.push_back("txtHelpOut" + std::to_string(i + 1) + "=" + expected.rank_outs[i]);
    log.push_back("txtHelpGot" + std::to_string(i + 1) + "=" + labels[i]);
  }
  if (!expected.flush.empty()) log.push_back("txtOutCard=" + expected.flush);
  for (std::size_t i = 0; i < expected.straight_outs.size(); ++i) {
    log.push_back("txtHelpOut" + std::to_string(10 + i) + "=" + expected.straight_outs[i]);
    log.push_back("txtHelpGot" + std::to_string(10 + i) + "=a Straight");
  }
  return log;
}

// One member on one hand: the hand as dealt, passed in the given rotation.
struct MemberCase {
  flop::FlopAdvisor member;
  int rotation;
  const char* hand;
  std::string advice;  // empty: the member does not answer and writes nothing
  ExpectedOuts outs;
};

inline void ExpectAnswers(const std::vector<MemberCase>& cases) {
  for (const MemberCase& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " in rotation " + std::to_string(c.rotation));
    flop::OutsRecord outs;
    EXPECT_EQ(c.member(flop::InRotation(Dealt(c.hand), static_cast<flop::FlopRotation>(c.rotation)), outs),
              c.advice);
    EXPECT_EQ(WriteLog(outs), c.advice.empty() ? std::vector<std::string>{} : ExpectedLog(c.outs));
  }
}

}  // namespace tavrin::flop_pairs::testing
