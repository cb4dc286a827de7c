#pragma once

#include <bit>
#include <cstdint>

namespace tavrin::tools {

// A card is rank * 4 + suit, rank 0 for a deuce up to 12 for an ace.
inline int RankOf(int card) { return card >> 2; }
inline int SuitOf(int card) { return card & 3; }

// Cards as four 13-bit rank masks, one per suit.
struct SuitMasks {
  std::uint32_t suit[4] = {0, 0, 0, 0};
  void Add(int card) { suit[SuitOf(card)] |= 1u << RankOf(card); }
};

// Hand categories, the better the higher.
enum Category : std::uint32_t {
  kHighCard,
  kPair,
  kTwoPair,
  kTrips,
  kStraight,
  kFlush,
  kFullHouse,
  kQuads,
  kStraightFlush
};

inline std::uint32_t Category(std::uint32_t value) { return value >> 26; }

namespace detail {

inline std::uint32_t HighestBit(std::uint32_t mask) {
  return mask == 0 ? 0 : 1u << (31 - std::countl_zero(mask));
}

// Keeps the `count` highest bits of the mask.
inline std::uint32_t KeepTop(std::uint32_t mask, int count) {
  while (std::popcount(mask) > count) mask &= mask - 1;
  return mask;
}

// The top rank of the best straight in the rank mask plus one (so that the
// five-high straight counts 4), or 0 when there is none.
inline std::uint32_t StraightTop(std::uint32_t ranks) {
  const std::uint32_t shifted = (ranks << 1) | ((ranks >> 12) & 1u);  // the ace also plays low
  const std::uint32_t runs = shifted & (shifted << 1) & (shifted << 2) & (shifted << 3) & (shifted << 4);
  return runs == 0 ? 0 : 32 - std::countl_zero(runs);
}

inline std::uint32_t Value(std::uint32_t category, std::uint32_t high, std::uint32_t low) {
  return (category << 26) | (high << 13) | low;
}

}  // namespace detail

// The strength of the best five of five to seven cards: a greater value is a
// better hand, equal values split the pot.
inline std::uint32_t Evaluate(const SuitMasks& cards) {
  using namespace detail;
  const std::uint32_t s0 = cards.suit[0], s1 = cards.suit[1], s2 = cards.suit[2], s3 = cards.suit[3];
  for (std::uint32_t suited : {s0, s1, s2, s3}) {
    if (std::popcount(suited) < 5) continue;
    if (std::uint32_t top = StraightTop(suited)) return Value(kStraightFlush, 0, top);
    return Value(kFlush, 0, KeepTop(suited, 5));
  }
  // Bit-sliced count of each rank: ones + 2 * twos + 4 * fours.
  std::uint32_t ones = 0, twos = 0, fours = 0;
  for (std::uint32_t suited : {s0, s1, s2, s3}) {
    const std::uint32_t carry = ones & suited;
    ones ^= suited;
    fours |= twos & carry;
    twos ^= carry;
  }
  const std::uint32_t any = s0 | s1 | s2 | s3;
  const std::uint32_t trips = ones & twos;
  const std::uint32_t pairs = twos & ~ones;
  if (fours != 0) return Value(kQuads, fours, HighestBit(any & ~fours));
  if (trips != 0) {
    const std::uint32_t top = HighestBit(trips);
    const std::uint32_t rest = (trips & ~top) | pairs;
    if (rest != 0) return Value(kFullHouse, top, HighestBit(rest));
  }
  if (std::uint32_t top = StraightTop(any)) return Value(kStraight, 0, top);
  if (trips != 0) return Value(kTrips, trips, KeepTop(any & ~trips, 2));
  if (std::popcount(pairs) >= 2) {
    const std::uint32_t two = KeepTop(pairs, 2);
    return Value(kTwoPair, two, HighestBit(any & ~two));
  }
  if (pairs != 0) return Value(kPair, pairs, KeepTop(any & ~pairs, 3));
  return Value(kHighCard, 0, KeepTop(any, 5));
}

}  // namespace tavrin::tools
