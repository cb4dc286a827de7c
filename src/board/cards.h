#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "forms/look.h"

namespace tavrin::board {

// The seven card slots of the hand window, in the order cards fill them.
inline constexpr std::array<std::string_view, 7> kSlotOrder = {
    "Pocket1", "Pocket2", "Flop1", "Flop2", "Flop3", "Turn", "River"};
inline constexpr std::size_t kPocket1 = 0;
inline constexpr std::size_t kPocket2 = 1;
inline constexpr std::size_t kFlop1 = 2;
inline constexpr std::size_t kFlop2 = 3;
inline constexpr std::size_t kFlop3 = 4;
inline constexpr std::size_t kTurn = 5;
inline constexpr std::size_t kRiver = 6;

// Suits in the order of the card list's columns.
inline constexpr std::array<std::string_view, 4> kSuits = {"Spade", "Diamond", "Club", "Heart"};

// Rank texts from the Ace down, the order in which rank texts are matched.
inline constexpr std::array<std::string_view, 13> kRankTexts = {
    "A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

// The 52 cards, by suit, then by rank text: suit and rank are indexes in
// kSuits and kRankTexts.
inline constexpr std::size_t kCardCount = kSuits.size() * kRankTexts.size();
inline constexpr std::size_t CardIndex(std::size_t suit, std::size_t rank) {
  return suit * kRankTexts.size() + rank;
}

// The rank code of a rank text: kAceCode for "A" down to kTwoCode for "2".
// Only the thirteen rank texts, matched exactly, have one.
inline constexpr int kAceCode = 213;
inline constexpr int kTwoCode = 201;
std::optional<int> RankCodeOf(std::string_view rank_text);
// Where a rank text stands in kRankTexts; the same thirteen texts have one.
std::optional<std::size_t> RankIndexOf(std::string_view rank_text);

// The colour a card's rank is drawn in: red for Diamond and Heart.
forms::Color SuitColor(std::string_view suit);

// Field names of a slot: txt<Slot>, txt<Slot>Card, txt<Slot>Rank, pic<Slot><Suit>.
// Names are built once; a slot, suit or rank text that the windows lack
// throws std::out_of_range.
const std::string& SlotText(std::string_view slot);
const std::string& SlotSuit(std::string_view slot);
const std::string& SlotRank(std::string_view slot);
const std::string& SlotPicture(std::string_view slot, std::string_view suit);
// A card button's name, txt<Rank><Suit>.
const std::string& CardButton(std::string_view rank_text, std::string_view suit);

}  // namespace tavrin::board
