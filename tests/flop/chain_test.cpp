#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "flop/flop_chain.h"
#include "test_cards.h"

namespace tavrin::flop {
namespace {

using testing::Hand;

// The hand's flop cards in each of their six orders.
std::vector<FlopCards> AllFlopOrders(const FlopHand& hand) {
  const std::array<const FlopCard*, 3> flop = {&hand.flop1, &hand.flop2, &hand.flop3};
  std::array<int, 3> order = {0, 1, 2};
  std::vector<FlopCards> orders;
  do {
    orders.push_back({hand.pocket1, hand.pocket2, *flop[order[0]], *flop[order[1]], *flop[order[2]]});
  } while (std::next_permutation(order.begin(), order.end()));
  return orders;
}
// The orders refer to the hand's cards, which must outlive them.
std::vector<FlopCards> AllFlopOrders(const FlopHand&& hand) = delete;

// Each out with its label, whatever entry it went to.
std::vector<std::string> OutsAsSet(const OutsRecord& record) {
  std::vector<std::string> outs;
  for (const auto& [field, text] : record.writes()) outs.push_back(field.substr(0, 10) + "=" + text);
  std::sort(outs.begin(), outs.end());
  return outs;
}

TEST(FlopChain, GivesTheSameAnswerForEveryOrderOfTheFlop) {
  const std::pair<const char*, int> hands[] = {
      {"9S 8S 7S 6S 5S", 1},  {"KS KH KD KC 2S", 2},  {"KS 5H KD KC 5D", 3},  {"AS KS 9S 7S 4S", 4},
      {"9S 8H 7S 6H 5D", 5},  {"9S 3H 9D 9C 6S", 6},  {"6S 6H 9D 6C 3S", 6},  {"8H 7H 8C 7S 6H", 7},
      {"7S 7H 9D 9C KS", 8},  {"AS KS 9S 7S 4H", 27}, {"9S 8H 7D 6C 2S", 28}, {"5S 4H 3D 2C KS", 28},
      {"AS AH KD 9C 2S", 29}, {"5S 5H KD 9C 2S", 29}, {"AS KH 2D 7C 9S", 29},
  };
  for (const auto& [hand, position] : hands) {
    OutsRecord first_outs;
    const ChainAnswer first = RunFlopChain(Hand(hand), first_outs);
    EXPECT_EQ(first.position, position) << hand;
    EXPECT_FALSE(first.advice.empty()) << hand;
    const FlopHand dealt = Hand(hand);
    for (const FlopCards& order : AllFlopOrders(dealt)) {
      OutsRecord outs;
      const ChainAnswer answer = RunFlopChain(order, outs);
      EXPECT_EQ(answer.advice, first.advice) << hand;
      EXPECT_EQ(answer.position, position) << hand;
      EXPECT_EQ(OutsAsSet(outs), OutsAsSet(first_outs)) << hand;
    }
  }
}

// Where the flop order shows through: one arrangement of top two pair, and
// the pair's entries 3 and 4, which always hold the second and third flop card.
TEST(FlopChain, KeepsTheOrderDependentAnswers) {
  int kind_or_full_house = 0;
  const FlopHand two_pair = Hand("AS KS AH KC 7S");
  for (const FlopCards& order : AllFlopOrders(two_pair)) {
    OutsRecord outs;
    const std::string advice = RunFlopChain(order, outs).advice;
    if (advice.find("catching a Kind or a Full House") == std::string::npos) continue;
    ++kind_or_full_house;
    EXPECT_EQ(order.flop1.rank_text + order.flop2.rank_text + order.flop3.rank_text, "AK7");
  }
  EXPECT_EQ(kind_or_full_house, 1);

  // A pair below a board pair is left to the fallback.
  const FlopHand pair_below = Hand("7S KH 7D 9C 9S");
  for (const FlopCards& order : AllFlopOrders(pair_below)) {
    OutsRecord pair_outs;
    EXPECT_EQ(RunFlopChain(order, pair_outs).position, 29);
    EXPECT_EQ(pair_outs.Field("txtHelpOut3"), order.flop2.rank_text);
    EXPECT_EQ(pair_outs.Field("txtHelpOut4"), order.flop3.rank_text);
  }
}

// The pair-with-draws members, replaced by spies that note the cards they get.
struct SpyCall {
  int position;
  std::string pair_card, side_card1, side_card2;
};
std::vector<SpyCall> spy_calls;
int spy_answers_at = 0;

template <int Position>
std::string Spy(const FlopCards& cards, OutsWriter& outs) {
  spy_calls.push_back({Position, cards.flop1.rank_text, cards.flop2.rank_text, cards.flop3.rank_text});
  if (Position != spy_answers_at) return "";
  outs.SetOutsCount("20");
  return "spy";
}

template <int... Offsets>
std::vector<ChainMember> ChainWithSpies(std::integer_sequence<int, Offsets...>) {
  std::vector<ChainMember> chain(FlopAdvisorChain().begin(), FlopAdvisorChain().end());
  ((chain[8 + Offsets].advise = &Spy<9 + Offsets>), ...);
  return chain;
}

TEST(FlopChain, HandsTheFlopToThePairMembersInTheirRotations) {
  const std::vector<ChainMember> chain = ChainWithSpies(std::make_integer_sequence<int, 18>{});
  ASSERT_EQ(chain.size(), 29u);
  spy_calls.clear();
  spy_answers_at = 0;
  OutsRecord outs;
  // Pocket A-K with an ace on the flop: nothing before position 9 answers.
  const ChainAnswer answer = RunFlopChain(Hand("AS KH 7D AC 4S"), outs, chain);
  EXPECT_EQ(answer.position, 29);
  ASSERT_EQ(spy_calls.size(), 18u);
  for (std::size_t i = 0; i < spy_calls.size(); ++i) {
    const SpyCall& call = spy_calls[i];
    EXPECT_EQ(call.position, static_cast<int>(i) + 9);
    using Flop = std::array<std::string, 3>;
    const Flop expected = call.position <= 14 ? Flop{"7", "A", "4"}
                          : call.position <= 20 ? Flop{"A", "7", "4"}
                                                : Flop{"4", "A", "7"};
    EXPECT_EQ(call.pair_card, expected[0]) << call.position;
    EXPECT_EQ(call.side_card1, expected[1]) << call.position;
    EXPECT_EQ(call.side_card2, expected[2]) << call.position;
  }

  spy_calls.clear();
  spy_answers_at = 15;
  OutsRecord spy_outs;
  EXPECT_EQ(RunFlopChain(Hand("AS KH 7D AC 4S"), spy_outs, chain).position, 15);
  EXPECT_EQ(spy_calls.size(), 7u);  // positions 9 to 15, then the chain ends
  EXPECT_EQ(spy_outs.writes(), (testing::Writes{{"txtOuts", "20"}}));
}

TEST(FlopChain, StopsAtTheFirstAnswer) {
  OutsRecord outs;
  // A straight flush is also a flush and a straight: only the first member writes.
  EXPECT_EQ(RunFlopChain(Hand("9S 8S 7S 6S 5S"), outs).position, 1);
  EXPECT_EQ(outs.writes(), (testing::Writes{{"txtOuts", "1"},
                                            {"txtHelpOut10", "209"},
                                            {"txtHelpGot10", "a Higher Straight Flush"}}));
}

}  // namespace
}  // namespace tavrin::flop
