#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/cards.h"
#include "later_streets/outs_memory.h"
#include "later_streets/straight_finders.h"

namespace tavrin::later_streets {
namespace {

const std::string kDrawText =
    "You just flopped an Open-Ended Straight draw.  Do not Call more than 2 bets.  You have about a 17.4% "
    "chance of catching a Straight on the River.";
const std::string kTurnStraight =
    "You hit a Straight on 4th Street!  Raise.  If you do not have the High Straight, be mindful that "
    "someone "
    "else could if they are betting aggressively.  If that appears to be the case, then Call.";
const std::string kTurnBabyStraight =
    "You hit a Baby Straight on 4th Street!  Raise.  If you do not have the High Straight, be mindful that "
    "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";
const std::string kRiverStraight =
    "You hit a Straight on 5th Street!  Raise.  If you do not have the High Straight, be mindful that "
    "someone "
    "else could if they are betting aggressively.  If that appears to be the case, then Call.";
const std::string kRiverBabyStraight =
    "You hit a Baby Straight on 5th Street!  Raise.  If you do not have the High Straight, be mindful that "
    "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";
const std::string kRiverStraightFlush =
    "You hit a Straight Flush on 5th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from "
    "this "
    "hand as you possibly can.";
const std::string kRiverBabyStraightFlush =
    "You hit a Baby Straight Flush on 5th Street!  Raise and Re-Raise or Check-Raise.  Get as much money "
    "from "
    "this hand as you possibly can.";

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::int16_t Code(const std::string& rank) {
  return static_cast<std::int16_t>(board::RankCodeOf(rank).value());
}

// Six rank texts in slot order; the suits play no part in these finders.
TurnCards Turn(const std::string& ranks) {
  const auto words = Words(ranks);
  TurnCards cards;
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = {words.at(i), Code(words.at(i)), "Spade"};
  return cards;
}

// The writes of a finder, as "field=value" in their order.
std::vector<std::string> WriteLog(const OutsMemoryRecord& memory) {
  std::vector<std::string> log;
  for (const auto& [field, text] : memory.writes()) log.push_back(field + "=" + text);
  return log;
}

// The draw finder's four writes: the out above the run, then the out below it.
std::vector<std::string> Draw(const std::string& above, const std::string& below) {
  return {"txtHelpOut10=" + above, "txtHelpGot10=a Straight", "txtHelpOut11=" + below,
          "txtHelpGot11=a Straight"};
}

TEST(AdviseTurnOpenEndedDraw, RecordsTheOutsOfAFourCardRunWithTheTurnAndAPocketCard) {
  struct Case {
    const char* ranks;  // Pocket1 Pocket2 Flop1 Flop2 Flop3 Turn
    std::vector<std::string> writes;
  };
  const std::vector<Case> cases = {
      {"2 3 4 K 9 5",
       {"txtHelpOut10=205", "txtHelpGot10=a Straight", "txtHelpOut11=213", "txtHelpGot11=a Baby Straight"}},
      {"10 J Q 4 2 K",
       {"txtHelpOut10=213", "txtHelpGot10=a Straight", "txtHelpOut11=208", "txtHelpGot11=a Straight"}},
      // The first set in order decides: 5-6-7-8 before 6-7-8-9.
      {"5 9 6 7 K 8",
       {"txtHelpOut10=208", "txtHelpGot10=a Straight", "txtHelpOut11=203", "txtHelpGot11=a Straight"}},
      {"J Q K 4 2 A", {}},   // the Ace is never the top
      {"A 2 3 9 J 4", {}},   // A-2-3-4 is no draw
      {"2 K 5 6 7 8", {}},   // the board and the turn alone
      {"8 8 9 10 2 J", {}},  // a pocket pair
      {"5 6 8 K 2 9", {}},   // an inside draw
      {"8 9 5 K 2 8", {}},   // two eights in the run
      // Each set alone holds 5-6-7-8 with the turn; the King and the two
      // outside it spoil every other set.
      {"5 6 7 K 2 8", Draw("208", "203")},
      {"5 6 K 7 2 8", Draw("208", "203")},
      {"5 6 K 2 7 8", Draw("208", "203")},
      {"5 K 6 7 2 8", Draw("208", "203")},
      {"5 K 6 2 7 8", Draw("208", "203")},
      {"5 K 2 6 7 8", Draw("208", "203")},
      {"K 5 6 7 2 8", Draw("208", "203")},
      {"K 5 6 2 7 8", Draw("208", "203")},
      {"K 5 2 6 7 8", Draw("208", "203")},
      // Ranks 5-8-8-9 pass the average test; the pair, in any two places of
      // the set, still makes it no draw.
      {"5 8 8 K 2 9", {}},
      {"8 5 8 K 2 9", {}},
      {"5 8 9 K 2 8", {}},
      {"8 K 8 5 2 9", {}},
      {"5 9 8 K 2 8", {}},
      // Sets n and n + 1 both hold a run, for n = 1 to 8 in turn; set n decides.
      {"5 6 3 7 8 4", Draw("206", "201")},
      {"5 6 3 4 8 7", Draw("207", "202")},
      {"5 3 7 8 4 6", Draw("206", "201")},
      {"5 3 6 4 8 7", Draw("207", "202")},
      {"5 3 4 8 6 7", Draw("207", "202")},
      {"3 8 7 5 4 6", Draw("206", "201")},
      {"3 5 6 4 8 7", Draw("207", "202")},
      {"3 5 4 8 6 7", Draw("207", "202")},
  };
  for (const Case& c : cases) {
    OutsMemoryRecord memory;
    const std::string result = AdviseTurnOpenEndedDraw(Turn(c.ranks), memory);
    EXPECT_EQ(result, c.writes.empty() ? "" : kDrawText) << c.ranks;
    EXPECT_EQ(WriteLog(memory), c.writes) << c.ranks;
  }
}

TEST(AdviseTurnStraight, ClimbsOrSpendsTheOutsOfTheRunJustFound) {
  struct Case {
    const char* ranks;
    std::string result;
    std::vector<std::string> entries;  // out 10, label 10, out 11, label 11 afterwards
  };
  const std::vector<Case> cases = {
      {"5 9 6 7 K 8", kTurnStraight, {"209", "a Higher Straight", "203", "a Straight"}},
      {"5 9 6 7 10 8", kTurnStraight, {"210", "a Higher Straight", "203", "a Straight"}},
      // The jack was met before the out climbed to it.
      {"J 9 6 10 8 7", kTurnStraight, {"210", "a Higher Straight", "204", "a Straight"}},
      {"A 3 2 4 K 5", kTurnBabyStraight, {"205", "a Straight", "0", ""}},
      {"A 2 3 4 6 5", kTurnStraight, {"206", "a Higher Straight", "0", ""}},
      {"A 10 J Q 2 K", kTurnStraight, {"0", "", "208", "a Straight"}},
      // A six beside the wheel makes it an ordinary straight in either
      // order of the pocket cards.
      {"2 6 3 4 A 5", kTurnStraight, {"206", "a Higher Straight", "0", ""}},
      {"6 2 3 4 A 5", kTurnStraight, {"206", "a Straight", "0", ""}},
  };
  for (const Case& c : cases) {
    const TurnCards cards = Turn(c.ranks);
    OutsMemoryRecord memory;
    ASSERT_EQ(AdviseTurnOpenEndedDraw(cards, memory), kDrawText) << c.ranks;
    EXPECT_EQ(AdviseTurnStraight(cards, memory), c.result) << c.ranks;
    EXPECT_EQ((std::vector<std::string>{memory.Out(10), memory.Label(10), memory.Out(11), memory.Label(11)}),
              c.entries)
        << c.ranks;
  }
}

// On the turn the turn card lies inside the run the finder just found, so it
// never meets an out; the check itself looks at all six cards alike.
TEST(AdviseTurnStraight, MeetsTheOutsOnTheFirstAndTheLastCard) {
  struct Case {
    const char* ranks;
    const char* above;  // out 10, "a Straight"
    const char* below;  // out 11, "a Baby Straight" when it is the Ace
    std::string result;
    std::vector<std::string> writes;
  };
  const std::vector<Case> cases = {
      {"9 2 3 K Q 6", "208", "203", kTurnStraight, {"txtHelpOut10=209", "txtHelpGot10=a Higher Straight"}},
      {"2 3 K Q 6 9", "208", "203", kTurnStraight, {"txtHelpOut10=209", "txtHelpGot10=a Higher Straight"}},
      {"4 2 K Q 6 J", "208", "203", kTurnStraight, {"txtHelpOut11=0", "txtHelpGot11="}},
      {"2 K Q 6 J 4", "208", "203", kTurnStraight, {"txtHelpOut11=0", "txtHelpGot11="}},
      {"3 K Q 8 J A", "205", "213", kTurnBabyStraight, {"txtHelpOut11=0", "txtHelpGot11="}},
      {"2 3 4 5 7 A", "213", "208", kTurnStraight, {"txtHelpOut10=0", "txtHelpGot10="}},
      // Out 10 climbs to the Ace on the King and is spent on the Ace.
      {"K A 2 3 4 5", "212", "207", kTurnStraight,
       {"txtHelpOut10=213", "txtHelpGot10=a Higher Straight", "txtHelpOut10=0", "txtHelpGot10="}},
  };
  for (const Case& c : cases) {
    OutsMemoryRecord memory;
    memory.Preset(10, c.above, "a Straight");
    memory.Preset(11, c.below, std::string(c.below) == "213" ? "a Baby Straight" : "a Straight");
    EXPECT_EQ(AdviseTurnStraight(Turn(c.ranks), memory), c.result) << c.ranks;
    EXPECT_EQ(WriteLog(memory), c.writes) << c.ranks;
  }
}

TEST(AdviseTurnStraight, WritesNothingWithoutAMatch) {
  OutsMemoryRecord drawn;
  const TurnCards cards = Turn("2 3 4 K 9 5");
  ASSERT_EQ(AdviseTurnOpenEndedDraw(cards, drawn), kDrawText);
  OutsMemoryRecord memory;
  memory.Preset(10, drawn.Out(10), drawn.Label(10));
  memory.Preset(11, drawn.Out(11), drawn.Label(11));
  EXPECT_EQ(AdviseTurnStraight(cards, memory), "");
  EXPECT_TRUE(memory.writes().empty());

  // An out that is not a number matches no card.
  OutsMemoryRecord unreadable;
  unreadable.Preset(10, "x206", "a Straight");
  unreadable.Preset(11, "", "a Straight");
  EXPECT_EQ(AdviseTurnStraight(Turn("2 3 4 5 9 6"), unreadable), "");
  EXPECT_TRUE(unreadable.writes().empty());

  // Nor does a number with something after it.
  OutsMemoryRecord trailing;
  trailing.Preset(10, "205x", "a Straight");
  trailing.Preset(11, "201 ", "a Straight");
  EXPECT_EQ(AdviseTurnStraight(Turn("2 3 4 5 9 6"), trailing), "");
  EXPECT_TRUE(trailing.writes().empty());
}

TEST(RecordQuadsOut, RecordsTheRankHeldThreeTimesFoundThroughTheFirstFourCards) {
  struct Case {
    const char* ranks;
    const char* out;  // nullptr: the entry keeps its values
  };
  const std::vector<Case> cases = {
      {"K K K 5 5 9", "K"}, {"4 9 9 4 9 4", "4"},     {"A Q 10 7 7 7", "7"},
      {"J J J J 2 3", "J"}, {"8 8 6 6 2 3", nullptr},
      // Only Pocket1, Pocket2 or Flop1 of the first four holds the rank.
      {"9 5 2 K 9 9", "9"}, {"5 9 2 K 9 9", "9"}, {"3 5 9 3 9 9", "9"},
      // Two ranks held three times: the first card decides.
      {"4 9 4 9 4 9", "4"},
  };
  for (const Case& c : cases) {
    const auto words = Words(c.ranks);
    TurnRankTexts ranks;
    std::copy(words.begin(), words.end(), ranks.begin());
    for (int n = 1; n <= 4; ++n) {
      OutsMemoryRecord memory;
      for (int entry = 1; entry <= 4; ++entry) memory.Preset(entry, "Q", "a Full House");
      RecordQuadsOut(n, ranks, memory);
      for (int entry = 1; entry <= 4; ++entry) {
        const bool recorded = entry == n && c.out != nullptr;
        EXPECT_EQ(memory.Out(entry), recorded ? c.out : "Q") << c.ranks << " entry " << entry;
        EXPECT_EQ(memory.Label(entry), recorded ? "4 of a Kind" : "a Full House")
            << c.ranks << " entry " << entry;
      }
    }
  }
}

TEST(HitRankOut, FindsTheFirstOfRankOutsOneToFourWithTheLabelAndTheRank) {
  using Entry = std::pair<const char*, const char*>;  // out, label
  struct Case {
    std::array<Entry, 4> entries;
    const char* rank;
    int hit;
  };
  const Entry king{"K", "a Full House"};
  const Entry nine{"9", "a Full House"};
  const Entry four{"4", "a Full House"};
  const Entry jack{"J", "a Full House"};
  const std::vector<Case> cases = {
      {{king, nine, four, jack}, "K", 1},
      {{king, nine, four, jack}, "9", 2},
      {{king, nine, four, jack}, "4", 3},
      {{king, nine, four, jack}, "J", 4},
      {{king, nine, four, jack}, "Q", 0},
      {{king, nine, nine, jack}, "9", 2},
      {{Entry{"9", "3 of a Kind"}, Entry{"9", "a Pair"}, nine, nine}, "9", 3},
      {{Entry{"9", "4 of a Kind"}, king, four, nine}, "9", 4},
  };
  for (const Case& c : cases) {
    OutsMemoryRecord memory;
    for (int n = 1; n <= 4; ++n) memory.Preset(n, c.entries[n - 1].first, c.entries[n - 1].second);
    EXPECT_EQ(HitRankOut(memory, "a Full House", c.rank), c.hit) << c.rank << " " << c.hit;
  }
}

TEST(HitsStraightOut, NeedsTheRankCodeAndForAHigherStraightFlushPocket1sSuit) {
  struct Case {
    int n;
    const char* label;  // of entry n; entry 10 holds 209, entry 11 holds 213
    const char* rank_code;
    const char* suit;
    bool hit;
  };
  const std::vector<Case> cases = {
      {10, "a Straight", "209", "Heart", true},
      {10, "a Straight", "213", "Heart", false},
      {11, "a Straight", "213", "Heart", true},
      {11, "a Straight", "209", "Heart", false},
      {10, "a Higher Straight", "209", "Heart", true},
      {10, "a Higher Straight Flush", "209", "Spade", true},
      {10, "a Higher Straight Flush", "209", "Heart", false},
      {11, "a Higher Straight Flush", "213", "Spade", true},
      {11, "a Higher Straight Flush", "213", "Club", false},
  };
  for (const Case& c : cases) {
    OutsMemoryRecord memory;
    memory.Preset(10, "209", "a Straight");
    memory.Preset(11, "213", "a Straight");
    memory.Preset(c.n, c.n == 10 ? "209" : "213", c.label);
    EXPECT_EQ(HitsStraightOut(memory, c.n, c.rank_code, c.suit, "Spade"), c.hit)
        << c.n << " " << c.label << " " << c.rank_code << " " << c.suit;
  }
}

TEST(StraightOutBounds, LieOneRankBeyondTheHighestAndTheLowestCard) {
  struct Case {
    TurnRankCodes codes;
    int upper;
    int lower;
  };
  const std::vector<Case> cases = {
      {{213, 212, 211, 210, 209, 201}, 214, 200},
      {{213, 213, 211, 210, 209, 201}, 214, 200},
      {{210, 209, 208, 207, 206, 206}, 211, 205},
      {{207, 207, 206, 205, 204, 210}, 211, 203},
      {{205, 205, 205, 205, 206, 207}, 208, 204},
      // A two pair of sevens and sixes with a five and a four.
      {{206, 205, 206, 205, 204, 203}, 207, 202},
  };
  for (Case c : cases) {
    std::sort(c.codes.begin(), c.codes.end());
    do {
      SCOPED_TRACE(::testing::PrintToString(c.codes));
      EXPECT_EQ(GetUpperStraightOut(c.codes), c.upper);
      EXPECT_EQ(GetLowerStraightOut(c.codes), c.lower);
    } while (std::next_permutation(c.codes.begin(), c.codes.end()));
  }
}

// Seven cards in slot order as "5S 6S 7S 8S 2H 3D 9S"; a card without a suit
// letter is a Club.
RiverCards River(const std::string& seven, const std::string& flush_out = "Spade") {
  const auto words = Words(seven);
  RiverCards cards;
  std::vector<std::string> ranks;
  for (std::size_t i = 0; i < cards.cards.size(); ++i) {
    std::string rank = words.at(i);
    std::string suit = "Club";
    const char last = rank.back();
    if (last == 'S' || last == 'H' || last == 'D' || last == 'C') {
      suit = last == 'S' ? "Spade" : last == 'H' ? "Heart" : last == 'D' ? "Diamond" : "Club";
      rank.pop_back();
    }
    cards.cards[i] = {Code(rank), suit};
    ranks.push_back(rank);
  }
  cards.flush_out = flush_out;
  cards.pocket1_rank = ranks[0];
  cards.pocket2_rank = ranks[1];
  return cards;
}

TEST(AdviseRiverStraight, FindsAStraightMadeWithTheRiverCard) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"K 2 5 6 7 8 9", kRiverStraight},  // the board alone
      {"K K 5 6 7 8 9", ""},              // a pocket pair
      {"5 6 7 8 9 2 K", ""},              // the river plays no part
      {"A K Q J 3 4 10", kRiverStraight},
      {"A 2 3 4 9 K 5", kRiverBabyStraight},
      {"K A 2 3 8 9 4", ""},                  // no wrap round the Ace
      {"A 2 3 4 6 K 5", kRiverBabyStraight},  // the wheel's set comes first
      {"7 8 7 9 K 10 6", kRiverStraight},     // past a set with a pair
      {"J 3 7 5 4 A 2", kRiverBabyStraight},  // past 204.6 without an Ace
      {"4 5 6 7 8 K 9", kRiverStraight},
      {"2 3 4 6 K 9 Q", ""},  // the board's 2-3-4-6-K leaves the river out
      // Each set alone holds 5-6-7-8-9 with the river; the King and the two
      // outside it spoil every other set.
      {"5 6 7 8 K 2 9", kRiverStraight},
      {"5 6 7 K 8 2 9", kRiverStraight},
      {"5 6 K 7 8 2 9", kRiverStraight},
      {"5 K 6 7 8 2 9", kRiverStraight},
      {"K 5 6 7 8 2 9", kRiverStraight},
      {"5 6 7 K 2 8 9", kRiverStraight},
      {"5 6 K 7 2 8 9", kRiverStraight},
      {"5 K 6 7 2 8 9", kRiverStraight},
      {"K 5 6 7 2 8 9", kRiverStraight},
      {"5 6 K 2 7 8 9", kRiverStraight},
      {"5 K 6 2 7 8 9", kRiverStraight},
      {"K 5 6 2 7 8 9", kRiverStraight},
      {"5 K 2 6 7 8 9", kRiverStraight},
      {"K 5 2 6 7 8 9", kRiverStraight},
      {"6 8 7 6 K 2 8", ""},  // 6-6-7-8-8 passes the average test
      {"2 3 4 6 9 Q K", ""},  // 2-3-4-6-K: 204.6 without an Ace
      {"K 2 3 4 9 5 A", kRiverBabyStraight},  // the river's Ace makes the wheel
      {"5 7 8 9 K 2 J", ""},                  // 5-7-8-9-J: the middle but a gap
  };
  for (const auto& [hand, result] : cases) EXPECT_EQ(AdviseRiverStraight(River(hand)), result) << hand;
}

TEST(AdviseRiverStraightFlush, NeedsExactlyFiveCardsOfTheFlushSuitWithTheRiver) {
  struct Case {
    const char* hand;
    const char* flush_out;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"5S 6S 7S 8S 2H 3D 9S", "Spade", kRiverStraightFlush},
      {"5S 6S 7S 8S 2H 3D 9S", "Heart", ""},
      {"5S 6S 7S 8S 2H 3D 9H", "Spade", ""},  // the river of another suit
      {"5S 6S 7S 8S 2H 3S 9S", "Spade", ""},  // six cards of the suit
      {"10S JS 2H QS KS 3D AS", "Spade", kRiverStraightFlush},
      {"AS 2S 9H 3S 4S KD 5S", "Spade", kRiverBabyStraightFlush},
      {"2S 3S 9H 4S 6S KD KS", "Spade", ""},   // 204.6 without an Ace
      {"2S 4S 9H 6S 8S KD 10S", "Spade", ""},  // the middle is no proof
      {"9S 9H 5S 6S 7S 2C 8S", "Spade", ""},   // a pocket pair
      {"2H KC 5S 6S 7S 8S 9S", "Spade", kRiverStraightFlush},
      {"5S 6S 7S 8S 2H 3D 9S", "", ""},
      {"KH 2S 3S 4S 9D 5S AS", "Spade", kRiverBabyStraightFlush},
      {"5S 7S 8S 9S KH 2D JS", "Spade", ""},  // 5-7-8-9-J: the middle but a gap
      {"KS 5S 6S 7S 8S 2H 9S", "Spade", ""},  // six of the suit, Pocket1 the sixth
      // Each set alone carries the suit.
      {"5S 6S 7S KH 8S 2D 9S", "Spade", kRiverStraightFlush},
      {"5S 6S KH 7S 8S 2D 9S", "Spade", kRiverStraightFlush},
      {"5S KH 6S 7S 8S 2D 9S", "Spade", kRiverStraightFlush},
      {"KH 5S 6S 7S 8S 2D 9S", "Spade", kRiverStraightFlush},
      {"5S 6S 7S KH 2D 8S 9S", "Spade", kRiverStraightFlush},
      {"5S 6S KH 7S 2D 8S 9S", "Spade", kRiverStraightFlush},
      {"5S KH 6S 7S 2D 8S 9S", "Spade", kRiverStraightFlush},
      {"KH 5S 6S 7S 2D 8S 9S", "Spade", kRiverStraightFlush},
      {"5S 6S KH 2D 7S 8S 9S", "Spade", kRiverStraightFlush},
      {"5S KH 6S 2D 7S 8S 9S", "Spade", kRiverStraightFlush},
      {"KH 5S 6S 2D 7S 8S 9S", "Spade", kRiverStraightFlush},
      {"5S KH 2D 6S 7S 8S 9S", "Spade", kRiverStraightFlush},
      {"KH 5S 2D 6S 7S 8S 9S", "Spade", kRiverStraightFlush},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AdviseRiverStraightFlush(River(c.hand, c.flush_out)), c.result) << c.hand << " " << c.flush_out;
  }
}

}  // namespace
}  // namespace tavrin::later_streets
