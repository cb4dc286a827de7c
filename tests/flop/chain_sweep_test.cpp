#include <gtest/gtest.h>

#include <iostream>

#include "chain_sweep.h"
#include "sweep_share.h"

namespace tavrin::flop {
namespace {

// All 1326 pockets (a share of them under the sanitizers) with all 19600
// flops, each flop in one order. The log shows how many hands each member
// answered.
TEST(FlopChainSweep, EveryAnswerIsSound) {
  const sweep::SweepResult result = sweep::SweepFlops(sweep::CheckChainAnswer);
  sweep::PrintAnswers(std::cout, result);
  const long long share = SweepShare();
  EXPECT_EQ(result.hands, (1326LL + share - 1) / share * 19600LL);
  EXPECT_EQ(result.failures, 0);
  for (const std::string& failure : result.first_failures) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace tavrin::flop
