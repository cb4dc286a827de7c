// The members against each other over every hand in which a pocket card
// pairs the pair card, each dealt in suit layouts with and without four to a
// flush: the flush-draw rules against their twins without, the two high side
// cards against each other, the rotations and the pocket cards' order.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "flop_pairs/pair_advisors.h"
#include "pair_support.h"

namespace tavrin::flop_pairs {
namespace {

using flop::FlopAdvisor;
using flop::FlopCard;
using flop::FlopCards;
using flop::FlopHand;

// What a member returned for one hand: the advice, plus its writes as a log. The defaulted ==
// compares both fields, and Result{} stands for no answer with no writes.
struct Result {
  std::string advice;
  std::vector<std::string> log;
  bool operator==(const Result&) const = default;
};

// Each call gets a fresh OutsRecord, so logs from different members or hands never mix.
Result Ask(FlopAdvisor member, const FlopCards& cards) {
  flop::OutsRecord outs;
  std::string advice = member(cards, outs);
  return {std::move(advice), testing::WriteLog(outs)};
}

// code must lie from 201 to 213; it indexes the rank texts from the 2 at 201 to the Ace at 213.
FlopCard MakeCard(int code, const char* suit) {
  static constexpr const char* kRankTexts[] = {"2", "3", "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
  return {kRankTexts[code - 201], static_cast<std::int16_t>(code), suit};
}

// Suits of Pocket1, Pocket2, pair card, SideCard1, SideCard2. The first three
// layouts hold four to a flush, in each way one can arise; the last none.
constexpr std::array<std::array<const char*, 5>, 4> kLayouts = {{
    {"Spade", "Spade", "Heart", "Spade", "Spade"},
    {"Heart", "Spade", "Spade", "Spade", "Spade"},
    {"Spade", "Heart", "Spade", "Spade", "Spade"},
    {"Spade", "Heart", "Diamond", "Club", "Spade"},
}};
// Index of the layout without four to a flush, the one where flush-draw members must stay silent.
constexpr std::size_t kNoFlushLayout = 3;

// Layouts can give equal ranks the same suit, so this drops hands that would hold one card twice.
// Equal ranks in different suits are kept.
bool AllDifferent(const FlopCards& c) {
  const FlopCard* cards[] = {&c.pocket1, &c.pocket2, &c.flop1, &c.flop2, &c.flop3};
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j)
      if (cards[i]->rank_code == cards[j]->rank_code && cards[i]->suit == cards[j]->suit) return false;
  return true;
}

// Every real hand, in every layout, in which a pocket card has the pair
// card's rank: the only hands any of these members can answer.
void ForEachPairedHand(const std::function<void(const FlopCards&, std::size_t layout)>& visit) {
  // Pocket1, Pocket2 and the two side cards each run over all 13 codes, and the pair card takes
  // one pocket card's rank. Side cards may therefore pair each other, the pair card or a pocket
  // card.
  for (int p1 = 201; p1 <= 213; ++p1)
    for (int p2 = 201; p2 <= 213; ++p2)
      for (int s1 = 201; s1 <= 213; ++s1)
        for (int s2 = 201; s2 <= 213; ++s2)
          for (int pair : {p1, p2}) {
            if (pair == p2 && p1 == p2) continue;  // a pocket pair once is enough
            for (std::size_t layout = 0; layout < kLayouts.size(); ++layout) {
              const auto& suit = kLayouts[layout];
              // The pair card is always Flop1 and the side cards are Flop2 and Flop3. The
              // side-card swap test and WithEntries3And4Swapped depend on that slot order.
              const FlopHand cards{MakeCard(p1, suit[0]), MakeCard(p2, suit[1]), MakeCard(pair, suit[2]),
                                   MakeCard(s1, suit[3]), MakeCard(s2, suit[4])};
              if (AllDifferent(cards)) visit(cards, layout);
            }
          }
}

// The three members of each rule, in chain order within a rotation.
struct Rule {
  // Label printed with each failure.
  const char* name;
  std::array<FlopAdvisor, 3> members;
};
const Rule kTopPairFlushDraw = {
    "top pair, flush draw",
    {AdviseFlopTopPairFlushDrawRotation1, AdviseFlopTopPairFlushDrawRotation2,
     AdviseFlopTopPairFlushDrawRotation3}};
const Rule kTopPairNoFlushDraw = {
    "top pair, no flush draw",
    {AdviseFlopTopPairNoFlushDrawRotation1, AdviseFlopTopPairNoFlushDrawRotation2,
     AdviseFlopTopPairNoFlushDrawRotation3}};
const Rule kSide1FlushDraw = {
    "side card 1 high, flush draw",
    {AdviseFlopLowerPairFlushDrawSide1HighRotation1, AdviseFlopLowerPairFlushDrawSide1HighRotation2,
     AdviseFlopLowerPairFlushDrawSide1HighRotation3}};
const Rule kSide1NoFlushDraw = {
    "side card 1 high, no flush draw",
    {AdviseFlopLowerPairNoFlushDrawSide1HighRotation1, AdviseFlopLowerPairNoFlushDrawSide1HighRotation2,
     AdviseFlopLowerPairNoFlushDrawSide1HighRotation3}};
const Rule kSide2FlushDraw = {
    "side card 2 high, flush draw",
    {AdviseFlopLowerPairFlushDrawSide2HighRotation1, AdviseFlopLowerPairFlushDrawSide2HighRotation2,
     AdviseFlopLowerPairFlushDrawSide2HighRotation3}};
const Rule kSide2NoFlushDraw = {
    "side card 2 high, no flush draw",
    {AdviseFlopLowerPairNoFlushDrawSide2HighRotation1, AdviseFlopLowerPairNoFlushDrawSide2HighRotation2,
     AdviseFlopLowerPairNoFlushDrawSide2HighRotation3}};
// For each of top pair, side card 1 high and side card 2 high, the flush-draw rule comes before
// its twin without.
const Rule* const kRules[] = {&kTopPairFlushDraw, &kTopPairNoFlushDraw, &kSide1FlushDraw,
                              &kSide1NoFlushDraw, &kSide2FlushDraw,    &kSide2NoFlushDraw};

std::string Describe(const FlopCards& c) {
  std::string text;
  for (const FlopCard* card : {&c.pocket1, &c.pocket2, &c.flop1, &c.flop2, &c.flop3})
    text += card->rank_text + card->suit.substr(0, 1) + " ";
  return text;
}

// The writes of a twin without a flush test, as its flush-draw twin makes them.
std::vector<std::string> WithFlushDraw(std::vector<std::string> log, const std::string& suit) {
  // A member that did not answer writes nothing, and its flush twin must then write nothing too.
  if (log.empty()) return log;
  // Each plain count maps to its flush-draw count, for example txtOuts=15 becomes txtOuts=23. No
  // target is also a source, so the loop, which has no break, changes log[0] at most once.
  const std::pair<const char*, const char*> counts[] = {
      {"txtOuts=19", "txtOuts=26"}, {"txtOuts=15", "txtOuts=23"}, {"txtOuts=11", "txtOuts=20"}};
  for (const auto& [from, to] : counts)
    if (log[0] == from) log[0] = to;
  // log[0] is the count, and entries 1 to 4 take two writes each at indices 1 to 8. The suit
  // therefore goes in at index 9.
  log.insert(log.begin() + 9, "txtOutCard=" + suit);  // after the count and entries 1 to 4
  return log;
}

std::vector<std::string> WithEntries3And4Swapped(std::vector<std::string> log) {
  if (log.empty()) return log;
  // Index 5 holds txtHelpOut3 and index 7 holds txtHelpOut4. Both values are read before either is
  // written, and the txtHelpGot entries at 6 and 8 stay as they were.
  const std::string out3 = log[5].substr(log[5].find('=') + 1);
  const std::string out4 = log[7].substr(log[7].find('=') + 1);
  log[5] = "txtHelpOut3=" + out4;
  log[7] = "txtHelpOut4=" + out3;
  return log;
}

TEST(PairMembersCrossCheck, TheThreeMembersOfARuleAreOneRule) {
  // Members 2 and 3 must give the same advice and log as member 1 on every hand and layout.
  ForEachPairedHand([](const FlopCards& cards, std::size_t) {
    for (const Rule* rule : kRules) {
      const Result first = Ask(rule->members[0], cards);
      EXPECT_EQ(Ask(rule->members[1], cards), first) << rule->name << ": " << Describe(cards);
      EXPECT_EQ(Ask(rule->members[2], cards), first) << rule->name << ": " << Describe(cards);
    }
  });
}

TEST(PairMembersCrossCheck, FlushDrawTwinsAnswerAsTheirTwinsWithMoreOuts) {
  const std::pair<const Rule*, const Rule*> twins[] = {{&kTopPairFlushDraw, &kTopPairNoFlushDraw},
                                                       {&kSide1FlushDraw, &kSide1NoFlushDraw},
                                                       {&kSide2FlushDraw, &kSide2NoFlushDraw}};
  int flush_answers = 0;
  ForEachPairedHand([&](const FlopCards& cards, std::size_t layout) {
    for (const auto& [with_flush, without] : twins) {
      const Result flush = Ask(with_flush->members[0], cards);
      // In the layout without four to a flush, every flush-draw member must answer nothing and
      // write nothing.
      if (layout == kNoFlushLayout) {
        EXPECT_EQ(flush, Result{}) << with_flush->name << ": " << Describe(cards);
        continue;
      }
      const Result plain = Ask(without->members[0], cards);
      EXPECT_EQ(flush.advice.empty(), plain.advice.empty()) << with_flush->name << ": " << Describe(cards);
      // Every flush layout holds four spades, so the flush twin must name Spade and raise the
      // count the way WithFlushDraw does.
      EXPECT_EQ(flush.log, WithFlushDraw(plain.log, "Spade")) << with_flush->name << ": " << Describe(cards);
      if (!flush.advice.empty()) ++flush_answers;
    }
  });
  // Keeps the test from passing when neither twin answers any hand.
  EXPECT_GT(flush_answers, 0);
}

TEST(PairMembersCrossCheck, SwappingTheSideCardsSwapsOnlyEntries3And4) {
  // Top-pair rules are checked against themselves. A side-card-1-high rule is checked against the
  // matching side-card-2-high rule.
  const std::pair<const Rule*, const Rule*> mirrors[] = {{&kTopPairFlushDraw, &kTopPairFlushDraw},
                                                         {&kTopPairNoFlushDraw, &kTopPairNoFlushDraw},
                                                         {&kSide1FlushDraw, &kSide2FlushDraw},
                                                         {&kSide1NoFlushDraw, &kSide2NoFlushDraw}};
  ForEachPairedHand([&](const FlopCards& cards, std::size_t) {
    // Flop2 and Flop3, the two side cards, trade places; the pocket cards and the pair card stay
    // put.
    const FlopCards swapped{cards.pocket1, cards.pocket2, cards.flop1, cards.flop3, cards.flop2};
    for (const auto& [rule, mirror] : mirrors) {
      const Result result = Ask(rule->members[0], cards);
      const Result mirrored = Ask(mirror->members[0], swapped);
      EXPECT_EQ(mirrored.advice, result.advice) << rule->name << ": " << Describe(cards);
      EXPECT_EQ(mirrored.log, WithEntries3And4Swapped(result.log)) << rule->name << ": " << Describe(cards);
    }
  });
}

TEST(PairMembersCrossCheck, ThePocketCardsOrderChangesNothing) {
  ForEachPairedHand([](const FlopCards& cards, std::size_t) {
    // Pocket1 and Pocket2 trade places, and every rule's first member must return an identical
    // Result.
    const FlopCards swapped{cards.pocket2, cards.pocket1, cards.flop1, cards.flop2, cards.flop3};
    for (const Rule* rule : kRules) {
      EXPECT_EQ(Ask(rule->members[0], swapped), Ask(rule->members[0], cards))
          << rule->name << ": " << Describe(cards);
    }
  });
}

}  // namespace
}  // namespace tavrin::flop_pairs
