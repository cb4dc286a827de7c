/*
 * Maps slots, suits and rank texts to control names, indexes and rank codes. Name tables are built
 * once in function-local statics and returned by const reference. Unknown names throw
 * std::out_of_range, while the rank lookups return std::nullopt instead.
 */
#include "board/cards.h"

#include <stdexcept>

namespace tavrin::board {
namespace {

// Linear search returning the first match.
template <std::size_t N>
std::size_t IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return i;
  }
  throw std::out_of_range("the windows have no control for " + std::string(name));
}

struct SlotNames {
  std::string text;
  std::string suit;
  std::string rank;
  std::array<std::string, kSuits.size()> pictures;
};

const SlotNames& NamesOf(std::string_view slot) {
  // Built on the first call; C++ runs this initialization once even with concurrent callers.
  static const auto names = [] {
    std::array<SlotNames, kSlotOrder.size()> all;
    for (std::size_t i = 0; i < kSlotOrder.size(); ++i) {
      const std::string slot_name(kSlotOrder[i]);
      // Flop1, for example, gives txtFlop1, txtFlop1Card, txtFlop1Rank, and picFlop1Spade through
      // picFlop1Heart.
      all[i] = {"txt" + slot_name, "txt" + slot_name + "Card", "txt" + slot_name + "Rank", {}};
      for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
        all[i].pictures[suit] = "pic" + slot_name + std::string(kSuits[suit]);
      }
    }
    return all;
  }();
  return names[IndexIn(kSlotOrder, slot)];
}

}  // namespace

std::optional<std::size_t> RankIndexOf(std::string_view rank_text) {
  for (std::size_t i = 0; i < kRankTexts.size(); ++i) {
    if (rank_text == kRankTexts[i]) return i;
  }
  return std::nullopt;
}

std::optional<int> RankCodeOf(std::string_view rank_text) {
  const std::optional<std::size_t> index = RankIndexOf(rank_text);
  if (!index) return std::nullopt;
  // "A" gives 213 - 0 = 213, "10" gives 213 - 4 = 209, and "2" gives 201, kTwoCode.
  return kAceCode - static_cast<int>(*index);
}

forms::Color SuitColor(std::string_view suit) {
  // Any other text, unknown ones included, gets the window text colour.
  return suit == "Diamond" || suit == "Heart" ? forms::kRed : forms::kWindowText;
}

const std::string& SlotText(std::string_view slot) { return NamesOf(slot).text; }
const std::string& SlotSuit(std::string_view slot) { return NamesOf(slot).suit; }
const std::string& SlotRank(std::string_view slot) { return NamesOf(slot).rank; }
const std::string& SlotPicture(std::string_view slot, std::string_view suit) {
  return NamesOf(slot).pictures[IndexIn(kSuits, suit)];
}

const std::string& CardButton(std::string_view rank_text, std::string_view suit) {
  static const auto names = [] {
    std::array<std::string, kCardCount> all;
    for (std::size_t s = 0; s < kSuits.size(); ++s) {
      for (std::size_t r = 0; r < kRankTexts.size(); ++r) {
        all[CardIndex(s, r)] = "txt" + std::string(kRankTexts[r]) + std::string(kSuits[s]);
      }
    }
    return all;
  }();
  // "Q" of Heart gives 3 * 13 + 2 = 41, the name txtQHeart.
  return names[CardIndex(IndexIn(kSuits, suit), IndexIn(kRankTexts, rank_text))];
}

}  // namespace tavrin::board
