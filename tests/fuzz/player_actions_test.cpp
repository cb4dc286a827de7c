/*
 * Plays random sessions until a set number of actions has been played and fails with a shortened
 * session at the first fault. Afterwards it checks that the sessions reached every street's advice
 * and the program's end often enough.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "player_actions.h"

namespace tavrin::fuzz {
namespace {

// TAVRIN_FUZZ_ACTIONS sets how many actions to play; the long run plays
// millions.
std::int64_t ActionsToPlay() {
  const char* wanted = std::getenv("TAVRIN_FUZZ_ACTIONS");
  // Unset, zero, negative or unparsable values (atoll gives 0 for text) fall back to 200,000.
  const long long count = wanted == nullptr ? 0 : std::atoll(wanted);
  return count > 0 ? count : 200'000;
}

TEST(PlayerActions, EveryCheckHoldsAfterEveryActionOfRandomSessions) {
  // A fixed seed makes every run play the same sessions, so a reported session number repeats.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(1, 200);
  const std::int64_t wanted = ActionsToPlay();
  Reach reach;
  // Only whole sessions are played, so the total can pass the wanted count by part of a session.
  for (int number = 1; reach.actions < wanted; ++number) {
    // One machine byte plus 1 to 200 action bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(1 + length(random)));
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    const Session session = SessionFromBytes(bytes);
    if (Play(session, &reach).fault.empty()) continue;
    FAIL() << "session " << number << ", shortened:\n" << Describe(Shrink(session));
  }
  // Blind sessions would pass as well: every street and the end must be reached often.
  for (Street street : {Street::kPreFlop, Street::kFlop, Street::kTurn, Street::kRiver}) {
    EXPECT_GT(reach.advice[static_cast<int>(street)], reach.actions / 100) << StreetName(street);
  }
  EXPECT_GT(reach.after_the_end, reach.actions / 100);
  EXPECT_LT(reach.refused, reach.actions);
  std::cout << reach.actions << " actions, " << reach.refused << " refused, " << reach.after_the_end
            << " after the end; advice checked: pre-flop " << reach.advice[1] << ", flop " << reach.advice[2]
            << ", turn " << reach.advice[3] << ", river " << reach.advice[4] << "\n";
}

}  // namespace
}  // namespace tavrin::fuzz
