/*
 * Keeps a fixed table of 44 nicknames, each keyed by two exact rank texts plus a suit rule, and
 * answers lookups by exact text match. The caller tries both card orders, then checks the entry's
 * suit rule against the two suit words before showing the nickname.
 */
#include "preflop/pocket_nicknames.h"

#include <algorithm>
#include <array>

namespace tavrin::preflop {
namespace {

using enum SuitCondition;

// The names of people here are made up.
constexpr std::array<PocketNickname, 44> kPocketNicknames = {{
    {"A", "A", None, "Eyes of Texas"},
    {"A", "K", None, "Big Slick"},
    {"A", "Q", None, "AquaMan"},
    {"A", "J", None, "Ajax"},
    {"A", "10", None, "Aldo Tenbrook"},
    {"A", "8", None, "Dead Man's Hand"},
    {"A", "3", None, "Baskin Robbins"},
    {"K", "Q", BothHeart, "Marriage"},
    {"K", "J", None, "Kojack"},
    {"K", "10", None, "Katie"},
    {"K", "9", None, "Canine"},
    {"K", "8", None, "Kokomo"},
    {"K", "7", None, "Columbia River"},
    {"K", "3", None, "King Crab"},
    {"Q", "Q", None, "Queenie and Quilla"},
    {"Q", "J", None, "Maverick"},
    {"Q", "10", None, "Quint"},
    {"Q", "9", None, "Quinine"},
    {"Q", "7", None, "Computer Hand"},
    {"Q", "3", None, "San Francisco Busboy"},
    {"J", "5", None, "Motown"},
    {"10", "5", None, "Woolworth"},
    {"10", "4", None, "Tenley Forsby"},
    {"10", "3", None, "Tobin Treywell"},
    {"10", "2", None, "Tess Deuceman"},
    {"9", "8", None, "Oldsmobile"},
    {"9", "6", None, "Nina Sixsmith"},
    {"9", "5", None, "Nell Fivecoat"},
    {"9", "3", None, "Nolan Tresswood"},
    {"9", "2", None, "Montana Banana"},
    {"8", "8", None, "Snowmen"},
    {"8", "5", None, "Finky Dink"},
    {"8", "3", None, "Otto Treyhorn"},
    {"7", "6", None, "Trombones"},
    {"7", "5", None, "Heinz 57"},
    {"7", "2", None, "Beer Hand"},
    {"6", "5", Suited, "Sixto Fennimore"},
    {"6", "3", None, "Blocky"},
    {"6", "2", None, "Sid Deuceberry"},
    {"5", "4", None, "Fenwick Forley"},
    {"5", "3", None, "Fifi Trescott"},
    {"4", "4", SpadeAndClub, "Darth Vader"},
    {"4", "2", None, "Lumberman's Hand"},
    {"3", "3", None, "Crabs"},
}};

}  // namespace

// Exposes the whole table as a read-only view over static storage, so the span never dangles.
std::span<const PocketNickname> PocketNicknameTable() { return kPocketNicknames; }

const PocketNickname* FindPocketNickname(std::string_view first, std::string_view second) {
  // A linear scan over exact texts, so "10" matches but no other spelling of ten does. No two
  // entries share the same ordered pair, so the first hit is the only one.
  const auto entry =
      std::find_if(kPocketNicknames.begin(), kPocketNicknames.end(),
                   [&](const PocketNickname& e) { return e.first == first && e.second == second; });
  // A pair such as A-A is found in either order because both of its ranks are equal.
  return entry == kPocketNicknames.end() ? nullptr : &*entry;
}

bool SuitConditionHolds(SuitCondition condition, std::string_view suit1, std::string_view suit2) {
  switch (condition) {
    case None:
      return true;
    case BothHeart:
      // The comparison of suit words is exact and case-sensitive.
      return suit1 == "Heart" && suit2 == "Heart";
    case Suited:
      // Any two equal suit words pass, whatever the suit.
      return suit1 == suit2;
    case SpadeAndClub:
      // Accepts the two suits in either order: the nickname lookup may swap the ranks, but it
      // always passes the suits unswapped.
      return (suit1 == "Spade" && suit2 == "Club") || (suit1 == "Club" && suit2 == "Spade");
  }
  // Reached only for a value outside the four enumerators, which then never matches.
  return false;
}

}  // namespace tavrin::preflop
