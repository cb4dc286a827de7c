#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A poker hand evaluator written for the tests alone, so that what the
// streets claim about the cards can be checked against something that does
// not share their code.
namespace tavrin::later_streets::testing {

// Rank code 201 (a Two) to 213 (an Ace), and the suit word.
struct Card {
  int rank = 0;
  std::string suit;
  bool operator==(const Card&) const = default;
};

// "10S" is the ten of spades: the rank text, then S, D, C or H. Throws
// std::invalid_argument for anything else.
Card CardOf(std::string_view name);
// The reverse: "10S".
std::string NameOf(const Card& card);
// "10" for 209; "?" for a number that is no rank code.
std::string RankTextOf(int rank);
// Cards named as above, parted by blanks: "AH KH 9H".
std::vector<Card> CardsOf(const std::string& names);

enum class Hand {
  kPair,
  kTwoPair,
  kTrips,
  kStraight,      // any five consecutive ranks, A-2-3-4-5 included
  kBabyStraight,  // A-2-3-4-5
  kFlush,
  kFullHouse,
  kQuads,
  kStraightFlush,  // A-2-3-4-5 included
  kBabyStraightFlush,
};

std::string_view HandName(Hand hand);

// Whether cards[index] is one of the cards of at least one such hand among
// the cards.
bool TakesPart(std::span<const Card> cards, std::size_t index, Hand hand);

// Whether the cards hold such a hand.
bool Holds(std::span<const Card> cards, Hand hand);

// Whether a card of that rank, in a suit that none of the cards has at that
// rank, would take part in such a hand with the cards.
bool WouldComplete(std::span<const Card> cards, int rank, Hand hand);

}  // namespace tavrin::later_streets::testing
