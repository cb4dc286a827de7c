#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin::preflop {

// The inputs of the pre-flop procedures: plain copies of the pocket slots'
// fields and the player count.
struct PreFlopCards {
  std::string pocket1_rank;  // rank text, "2" to "10", "J", "Q", "K", "A"
  std::string pocket1_suit;  // suit word
  std::string pocket2_rank;
  std::string pocket2_suit;
  std::int16_t player_count;
};

// Where a pre-flop procedure writes its side results. The street passes the
// hand window's fields; tests pass a plain record.
class PreFlopWriter {
 public:
  virtual ~PreFlopWriter() = default;
  virtual void SetPocketRank(const std::string& rank) = 0;
  virtual void SetAdvice(const std::string& advice) = 0;
};

inline constexpr int kPlayerColumns = 9;  // player counts 2 to 10
using PreFlopOddsRow = std::array<std::string_view, kPlayerColumns>;

// One card order of a starting hand, one entry for a pair whatever its suits.
struct StartingHandEntry {
  std::string_view pocket1;  // rank texts
  std::string_view pocket2;
  bool suited;      // always false for a pair
  int pocket_rank;  // 1 (a pair of aces) to 169 (seven-two offsuit)
  std::string_view advice;
  PreFlopOddsRow odds;  // the win chance for 2 to 10 players
};

inline constexpr int kStartingHandCount = 325;
const std::array<StartingHandEntry, kStartingHandCount>& StartingHandTable();

// Each answers the hands whose second pocket card it holds: High "A" down to
// "8", Low "7" down to "2". For such a hand it writes the pocket rank, then
// the advice, and returns the win chance for the player count, empty for a
// count outside 2 to 10. Any other hand writes nothing and returns empty.
std::string AdvisePreFlopHigh(const PreFlopCards& cards, PreFlopWriter& writer);
std::string AdvisePreFlopLow(const PreFlopCards& cards, PreFlopWriter& writer);

}  // namespace tavrin::preflop
