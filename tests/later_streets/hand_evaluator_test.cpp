/*
 * Checks the test evaluator against hand-picked cases: the per-card take-part pattern of each hand
 * kind, whether Holds agrees with that pattern, which added ranks WouldComplete accepts, and that
 * card names convert both ways.
 */
#include "hand_evaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/cards.h"

namespace tavrin::later_streets::testing {
namespace {

// takes_part holds one character per card, in the order the cards are listed.
struct PartCase {
  std::string cards;
  Hand hand;
  std::string takes_part;  // '1' for each card that is in such a hand
};

TEST(HandEvaluator, FindsTheCardsOfEachHand) {
  // "AS 2D 3C 4H 5S 6D" is all ones for a straight, because the Ace plays in the wheel and the Six
  // in 2-6; only the Six drops out of the baby straight.
  const std::vector<PartCase> cases = {
      {"KS KD 2C 7H", Hand::kPair, "1100"},
      {"KS KD 2C 7H", Hand::kTwoPair, "0000"},
      {"8S 8D 6C 6H 2S 2D", Hand::kTwoPair, "111111"},
      {"7S 7D 7C 2H 3S", Hand::kTrips, "11100"},
      {"7S 7D 7C 2H 3S", Hand::kFullHouse, "00000"},
      {"9S 9D 9C 4H 4S 4D", Hand::kFullHouse, "111111"},
      {"7S 7D 7C 7H 2S", Hand::kFullHouse, "00000"},
      {"7S 7D 7C 7H 2S 2D", Hand::kQuads, "111100"},
      {"2H 5H 9H JH KH 3S", Hand::kFlush, "111110"},
      {"2H 5H 9H JH 3S 3H", Hand::kFlush, "111101"},
      {"5S 6D 6C 7H 8S 9D 2C", Hand::kStraight, "1111110"},
      {"5S 6D 7C 8H 10S JD", Hand::kStraight, "000000"},
      {"AS 2D 3C 4H 5S 6D", Hand::kStraight, "111111"},
      {"AS 2D 3C 4H 5S 6D", Hand::kBabyStraight, "111110"},
      {"KS AS 2D 3C 4H", Hand::kStraight, "00000"},
      {"10S JS QS KS AS 2D", Hand::kStraightFlush, "111110"},
      {"10S JS QS KS AS 2D", Hand::kBabyStraightFlush, "000000"},
      {"5S 6S 7S 8S 9D 9S", Hand::kStraightFlush, "111101"},
      {"5S 6S 7S 8S 9D 4H", Hand::kStraightFlush, "000000"},
      {"AS 2S 3S 4S 5S 6D", Hand::kBabyStraightFlush, "111110"},
  };
  for (const PartCase& c : cases) {
    const std::vector<Card> cards = CardsOf(c.cards);
    std::string found;
    for (std::size_t i = 0; i < cards.size(); ++i) found += TakesPart(cards, i, c.hand) ? '1' : '0';
    EXPECT_EQ(found, c.takes_part) << c.cards << ": " << HandName(c.hand);
    // Holds must be true exactly when some card is marked '1'.
    EXPECT_EQ(Holds(cards, c.hand), c.takes_part.find('1') != std::string::npos) << c.cards;
  }
}

struct CompleteCase {
  std::string cards;
  std::string rank;
  Hand hand;
  bool completes;
};

TEST(HandEvaluator, KnowsWhichRankCompletesAHand) {
  // The first cards make the run 5-8, so either a 9 or a 4 completes it, but a 10 leaves a gap.
  const std::vector<CompleteCase> cases = {
      {"5S 6D 7C 8H KS 2D", "9", Hand::kStraight, true},
      {"5S 6D 7C 8H KS 2D", "4", Hand::kStraight, true},
      {"5S 6D 7C 8H KS 2D", "10", Hand::kStraight, false},
      {"AS 2D 3C 4H 9S KD", "5", Hand::kBabyStraight, true},
      {"KS KD 9C 9H 2S 3D", "K", Hand::kFullHouse, true},
      {"KS KD 9C 9H 2S 3D", "2", Hand::kFullHouse, false},
      {"JS JD JC 2H 3S 4D", "J", Hand::kQuads, true},
      {"JS JD JC JH 2S 3D", "J", Hand::kQuads, false},  // no Jack is left
  };
  for (const CompleteCase& c : cases) {
    // Each rank text in these cases must name a rank, because the optional is dereferenced without
    // a check.
    const int rank = *board::RankCodeOf(c.rank);
    EXPECT_EQ(WouldComplete(CardsOf(c.cards), rank, c.hand), c.completes)
        << c.cards << " + " << c.rank << ": " << HandName(c.hand);
  }
}

TEST(HandEvaluator, NamesCardsBothWays) {
  for (const char* name : {"10S", "AH", "2D", "QC"}) EXPECT_EQ(NameOf(CardOf(name)), name);
  // Ten is code 209 and the suit word is spelled out in full.
  EXPECT_EQ(CardOf("10S"), (Card{209, "Spade"}));
  // The rank text "1" names no rank; "10X" fails because X begins no suit word.
  EXPECT_THROW(CardOf("1S"), std::invalid_argument);
  EXPECT_THROW(CardOf("10X"), std::invalid_argument);
}

}  // namespace
}  // namespace tavrin::later_streets::testing
