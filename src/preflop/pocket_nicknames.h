#pragma once

#include <span>
#include <string_view>

namespace tavrin::preflop {

// What the two suit words must be for a nickname to apply.
enum class SuitCondition { None, BothHeart, Suited, SpadeAndClub };

// A nickname of two pocket ranks, stored once, the higher rank first.
struct PocketNickname {
  std::string_view first;
  std::string_view second;
  SuitCondition condition;
  std::string_view nickname;
};

std::span<const PocketNickname> PocketNicknameTable();

// The entry whose first rank text is `first` and second `second`, or null.
const PocketNickname* FindPocketNickname(std::string_view first, std::string_view second);

bool SuitConditionHolds(SuitCondition condition, std::string_view suit1, std::string_view suit2);

}  // namespace tavrin::preflop
