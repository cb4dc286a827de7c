/*
 * Works out, by plain counting over a list of cards, which cards belong to a given poker hand.
 * TakesPart does the work: each hand kind is a test on the card's rank count, some other rank's
 * count, its suit count, or whether it sits in a five-rank run. Holds and WouldComplete are both
 * built on TakesPart. CardOf, NameOf, RankTextOf and CardsOf convert between short names such as
 * "10S" and rank codes with suit words.
 */
#include "hand_evaluator.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "board/cards.h"

namespace tavrin::later_streets::testing {
namespace {

constexpr int kAce = board::kAceCode;
// Three ranks above the Two (201), so 204: the top card of A-2-3-4-5.
constexpr int kFive = board::kTwoCode + 3;

int CountRank(std::span<const Card> cards, int rank) {
  return static_cast<int>(
      std::count_if(cards.begin(), cards.end(), [&](const Card& c) { return c.rank == rank; }));
}

// Some rank other than `rank` is held at least `least` times.
bool OtherRankHeld(std::span<const Card> cards, int rank, int least) {
  // Cards of `rank` itself are skipped, so four sevens with a two are never counted as their own
  // full house.
  return std::any_of(cards.begin(), cards.end(),
                     [&](const Card& c) { return c.rank != rank && CountRank(cards, c.rank) >= least; });
}

// The five ranks of a straight, from its top card; a top of the Five is A-2-3-4-5.
std::array<int, 5> StraightRanks(int top) {
  std::array<int, 5> ranks{};
  for (int i = 0; i < 5; ++i) ranks[i] = top - i;
  // For top 204 the loop gives 204 down to 200, and 200 is below the Two, so the last slot becomes
  // the Ace.
  if (top == kFive) ranks[4] = kAce;
  return ranks;
}

// The card is one of five cards of consecutive ranks among the cards, each of
// its suit when `suited`; only A-2-3-4-5 counts when `baby_only`.
bool InStraight(std::span<const Card> cards, const Card& card, bool suited, bool baby_only) {
  const int highest_top = baby_only ? kFive : kAce;
  // Tops run from the Five up to the Ace, so the lowest run is A-2-3-4-5 and the highest is
  // 10-J-Q-K-A; K-A-2-3-4 is never found.
  for (int top = kFive; top <= highest_top; ++top) {
    const std::array<int, 5> ranks = StraightRanks(top);
    // A run without the card's rank cannot make this card take part, whatever else it holds.
    if (std::find(ranks.begin(), ranks.end(), card.rank) == ranks.end()) continue;
    const bool all_held = std::all_of(ranks.begin(), ranks.end(), [&](int rank) {
      return std::any_of(cards.begin(), cards.end(),
                         [&](const Card& c) { return c.rank == rank && (!suited || c.suit == card.suit); });
    });
    if (all_held) return true;
  }
  return false;
}

}  // namespace

Card CardOf(std::string_view name) {
  if (name.size() < 2) throw std::invalid_argument(std::string(name));
  const auto rank = board::RankCodeOf(name.substr(0, name.size() - 1));
  for (std::string_view suit : board::kSuits) {
    // The rank is checked inside the loop, so a bad rank text falls through to the throw, just
    // like a letter that begins no suit word.
    if (rank && suit.front() == name.back()) return {*rank, std::string(suit)};
  }
  throw std::invalid_argument(std::string(name));
}

std::string NameOf(const Card& card) { return RankTextOf(card.rank) + card.suit.substr(0, 1); }

std::string RankTextOf(int rank) {
  // A code above the Ace gives a negative difference, which the cast turns into a huge index, so
  // it yields "?".
  const auto index = static_cast<std::size_t>(kAce - rank);
  return index < board::kRankTexts.size() ? std::string(board::kRankTexts[index]) : "?";
}

std::vector<Card> CardsOf(const std::string& names) {
  std::istringstream in(names);
  std::vector<Card> cards;
  for (std::string name; in >> name;) cards.push_back(CardOf(name));
  return cards;
}

std::string_view HandName(Hand hand) {
  switch (hand) {
    case Hand::kPair: return "a pair";
    case Hand::kTwoPair: return "two pair";
    case Hand::kTrips: return "three of a kind";
    case Hand::kStraight: return "a straight";
    case Hand::kBabyStraight: return "A-2-3-4-5";
    case Hand::kFlush: return "a flush";
    case Hand::kFullHouse: return "a full house";
    case Hand::kQuads: return "four of a kind";
    case Hand::kStraightFlush: return "a straight flush";
    case Hand::kBabyStraightFlush: return "A-2-3-4-5 suited";
  }
  return "?";
}

bool TakesPart(std::span<const Card> cards, std::size_t index, Hand hand) {
  const Card& card = cards[index];
  const int same_rank = CountRank(cards, card.rank);
  switch (hand) {
    case Hand::kPair: return same_rank >= 2;
    case Hand::kTwoPair: return same_rank >= 2 && OtherRankHeld(cards, card.rank, 2);
    case Hand::kTrips: return same_rank >= 3;
    case Hand::kFullHouse:
      // Another rank held three times also counts as the pair, so two sets of three make a full
      // house.
      return (same_rank >= 3 && OtherRankHeld(cards, card.rank, 2)) ||
             (same_rank >= 2 && OtherRankHeld(cards, card.rank, 3));
    case Hand::kQuads: return same_rank >= 4;
    case Hand::kFlush:
      return std::count_if(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == card.suit; }) >=
             5;
    case Hand::kStraight: return InStraight(cards, card, false, false);
    case Hand::kBabyStraight: return InStraight(cards, card, false, true);
    case Hand::kStraightFlush: return InStraight(cards, card, true, false);
    case Hand::kBabyStraightFlush: return InStraight(cards, card, true, true);
  }
  return false;
}

bool Holds(std::span<const Card> cards, Hand hand) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (TakesPart(cards, i, hand)) return true;
  }
  return false;
}

bool WouldComplete(std::span<const Card> cards, int rank, Hand hand) {
  std::vector<Card> with_new(cards.begin(), cards.end());
  with_new.emplace_back();
  for (std::string_view suit : board::kSuits) {
    const Card next{rank, std::string(suit)};
    // A suit whose card of this rank is already held is skipped, so with all four suits present
    // the result is false.
    if (std::find(cards.begin(), cards.end(), next) != cards.end()) continue;
    with_new.back() = next;
    // Only the new card is asked, so a hand the cards already hold without it does not count.
    if (TakesPart(with_new, with_new.size() - 1, hand)) return true;
  }
  return false;
}

}  // namespace tavrin::later_streets::testing
