#include "board/cards.h"

namespace tavrin::board {

std::optional<int> RankCodeOf(std::string_view rank_text) {
  for (std::size_t i = 0; i < kRankTexts.size(); ++i) {
    if (rank_text == kRankTexts[i]) return kAceCode - static_cast<int>(i);
  }
  return std::nullopt;
}

forms::Color SuitColor(std::string_view suit) {
  return suit == "Diamond" || suit == "Heart" ? forms::kRed : forms::kWindowText;
}

std::string SlotText(std::string_view slot) { return "txt" + std::string(slot); }
std::string SlotSuit(std::string_view slot) { return "txt" + std::string(slot) + "Card"; }
std::string SlotRank(std::string_view slot) { return "txt" + std::string(slot) + "Rank"; }
std::string SlotPicture(std::string_view slot, std::string_view suit) {
  return "pic" + std::string(slot) + std::string(suit);
}
std::string CardButton(std::string_view rank_text, std::string_view suit) {
  return "txt" + std::string(rank_text) + std::string(suit);
}

}  // namespace tavrin::board
