#pragma once

#include <array>
#include <string>
#include <string_view>

// Every advice the program can show, written out here rather than taken from
// the program, grouped by the street whose cards call for it.
namespace tavrin::fuzz {

// The labels of the outs memory: rank outs 1 to 4 and straight outs 10 and
// 11 say what a card of the out's rank makes.
inline constexpr std::array<std::string_view, 5> kRankOutLabels = {"4 of a Kind", "a Full House",
                                                                   "3 of a Kind", "Two Pair", "a Pair"};
inline constexpr std::array<std::string_view, 5> kStraightOutLabels = {
    "a Straight", "a Baby Straight", "a Higher Straight", "a Higher Straight Flush", "a Straight draw"};

enum class Street { kNone, kPreFlop, kFlop, kTurn, kRiver };

const char* StreetName(Street street);

// Whether the text is one of the street's own advice texts.
bool IsAdviceOf(Street street, const std::string& advice);

}  // namespace tavrin::fuzz
