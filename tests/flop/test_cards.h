#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/cards.h"
#include "flop/flop_cards.h"
#include "flop/outs_writers.h"

namespace tavrin::flop::testing {

// "10H" is the ten of hearts: the rank text, then S, H, D or C.
inline FlopCard Card(const std::string& name) {
  const std::string rank = name.substr(0, name.size() - 1);
  const char suit = name.back();
  const char* word = suit == 'S' ? "Spade" : suit == 'H' ? "Heart" : suit == 'D' ? "Diamond" : "Club";
  auto code = board::RankCodeOf(rank);
  if (!code || std::string("SHDC").find(suit) == std::string::npos) throw std::invalid_argument(name);
  return {rank, static_cast<std::int16_t>(*code), word};
}

// Pocket1, Pocket2, Flop1, Flop2, Flop3, as "9S 8S 7S 6S 5S".
inline FlopHand Hand(const std::string& five) {
  std::istringstream in(five);
  std::vector<FlopCard> cards;
  for (std::string name; in >> name;) cards.push_back(Card(name));
  if (cards.size() != 5) throw std::invalid_argument(five);
  return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

using Writes = std::vector<std::pair<std::string, std::string>>;

// One row of an advisor's table: the five cards, the advice, and every field
// the advisor writes, in the order written.
struct AdvisorCase {
  std::string hand;
  std::string advice;
  Writes writes;
};

inline void ExpectAnswers(FlopAdvisor advise, const std::vector<AdvisorCase>& cases) {
  for (const AdvisorCase& c : cases) {
    OutsRecord outs;
    EXPECT_EQ(advise(Hand(c.hand), outs), c.advice) << c.hand;
    EXPECT_EQ(outs.writes(), c.writes) << c.hand;
  }
}

}  // namespace tavrin::flop::testing
