/*
 * Builds, on first use, one 325-entry table that joins each generated odds row with its pocket
 * rank and its advice, and answers the pre-flop procedures from that table. A hand class (two
 * ranks plus suitedness) is parsed from the ranking and assignment texts and compared with the
 * class of each odds row. The pocket rank is the class's position in kRanking, and the advice is
 * its first matching assignment. Advise then finds the exact card order entered, writes rank and
 * advice through the writer and returns the odds column for the player count.
 */
#include "preflop/starting_hands.h"

#include <algorithm>
#include <span>

#include "board/cards.h"
#include "preflop/advice_texts.h"

namespace tavrin::preflop {
namespace {

using board::kRankTexts;

// A starting hand class: rank indexes into kRankTexts, the higher card first.
struct HandClass {
  // -1 is what RankIndex gives for an unknown rank text. kRankTexts runs from A downward, so the
  // smaller index is the higher card.
  int high = -1;
  int low = -1;
  bool suited = false;
  constexpr bool operator==(const HandClass&) const = default;
};

// Returns the position in kRankTexts, or -1 when the text matches no rank exactly.
constexpr int RankIndex(std::string_view rank_text) {
  for (int i = 0; i < static_cast<int>(kRankTexts.size()); ++i) {
    if (kRankTexts[i] == rank_text) return i;
  }
  return -1;
}

constexpr HandClass ClassOf(std::string_view pocket1, std::string_view pocket2, bool suited) {
  const int first = RankIndex(pocket1), second = RankIndex(pocket2);
  // Suitedness is dropped for a pair, so every pair has a single class. With A at index 0 and 10
  // at index 4, ClassOf("10", "A", true) gives {0, 4, true}.
  return {std::min(first, second), std::max(first, second), first != second && suited};
}

// A class as written in the ranking: "A-A", "A-K s", "10-9 o".
constexpr HandClass ParseClass(std::string_view hand) {
  const std::size_t dash = hand.find('-');
  const std::size_t blank = hand.find(' ');
  // For "10-9 o", dash is 2 and blank is 4, so the second rank is substr(3, 1) = "9". For "A-A"
  // there is no blank, and everything after the dash is taken.
  const std::string_view second =
      hand.substr(dash + 1, blank == std::string_view::npos ? hand.npos : blank - dash - 1);
  // Only a trailing " s" marks a class as suited; " o" and a bare pair both give false.
  return ClassOf(hand.substr(0, dash), second, hand.ends_with(" s"));
}

// The 169 classes from the best to the worst; the position is the pocket rank.
constexpr std::string_view kRanking[] = {
    "A-A",   "K-K",    "Q-Q",    "A-K s",  "J-J",    "A-Q s",  "K-Q s",  "A-J s",  "K-J s",  "10-10",
    "A-K o", "A-10 s", "Q-J s",  "K-10 s", "Q-10 s", "J-10 s", "9-9",    "A-Q o",  "A-9 s",  "K-Q o",
    "8-8",   "K-9 s",  "10-9 s", "A-8 s",  "Q-9 s",  "J-9 s",  "A-J o",  "A-5 s",  "7-7",    "A-7 s",
    "K-J o", "A-4 s",  "A-3 s",  "A-6 s",  "Q-J o",  "6-6",    "K-8 s",  "10-8 s", "A-2 s",  "9-8 s",
    "J-8 s", "A-10 o", "Q-8 s",  "K-7 s",  "K-10 o", "5-5",    "J-10 o", "8-7 s",  "Q-10 o", "4-4",
    "2-2",   "3-3",    "K-6 s",  "9-7 s",  "K-5 s",  "7-6 s",  "10-7 s", "K-4 s",  "K-3 s",  "K-2 s",
    "Q-7 s", "8-6 s",  "6-5 s",  "J-7 s",  "5-4 s",  "Q-6 s",  "7-5 s",  "9-6 s",  "Q-5 s",  "6-4 s",
    "Q-4 s", "Q-3 s",  "10-9 o", "10-6 s", "Q-2 s",  "A-9 o",  "5-3 s",  "8-5 s",  "J-6 s",  "J-9 o",
    "K-9 o", "J-5 s",  "Q-9 o",  "4-3 s",  "7-4 s",  "J-4 s",  "J-3 s",  "9-5 s",  "J-2 s",  "6-3 s",
    "A-8 o", "5-2 s",  "10-5 s", "8-4 s",  "10-4 s", "10-3 s", "4-2 s",  "10-2 s", "9-8 o",  "10-8 o",
    "A-5 o", "A-7 o",  "7-3 s",  "A-4 o",  "3-2 s",  "9-4 s",  "9-3 s",  "J-8 o",  "A-3 o",  "6-2 s",
    "9-2 s", "K-8 o",  "A-6 o",  "8-7 o",  "Q-8 o",  "8-3 s",  "A-2 o",  "8-2 s",  "9-7 o",  "7-2 s",
    "7-6 o", "K-7 o",  "6-5 o",  "10-7 o", "K-6 o",  "8-6 o",  "5-4 o",  "K-5 o",  "J-7 o",  "7-5 o",
    "Q-7 o", "K-4 o",  "K-3 o",  "9-6 o",  "K-2 o",  "6-4 o",  "Q-6 o",  "5-3 o",  "8-5 o",  "10-6 o",
    "Q-5 o", "4-3 o",  "Q-4 o",  "Q-3 o",  "7-4 o",  "Q-2 o",  "J-6 o",  "6-3 o",  "J-5 o",  "9-5 o",
    "5-2 o", "J-4 o",  "J-3 o",  "4-2 o",  "J-2 o",  "8-4 o",  "10-5 o", "10-4 o", "3-2 o",  "10-3 o",
    "7-3 o", "10-2 o", "6-2 o",  "9-4 o",  "9-3 o",  "9-2 o",  "8-3 o",  "8-2 o",  "7-2 o",
};

// An empty pocket1 matches either card order.
struct AdviceAssignment {
  std::string_view hand;
  std::string_view pocket1;  // the card entered first, for the classes whose advice depends on it
  std::string_view advice;
};

// Every class and card order not named here gets kFoldDefault.
constexpr AdviceAssignment kAdviceAssignments[] = {
    {"A-A", "", kPutInLastRaise},
    {"K-K", "", kRaiseEarlyKingDisguised},
    {"Q-Q", "", kRaiseEarlyAceKingOnFlop},
    {"A-K s", "", kBuildBigPot},
    {"J-J", "", kRaiseFirstOverCards47},
    {"A-Q s", "", kRaiseEarlyGreatStart},
    {"K-Q s", "", kRaiseFirstAceOfSuit},
    {"A-J s", "", kRaiseFirstLatePosition},
    {"K-J s", "", kSeeFlopIgnoreSuit},
    {"10-10", "", kRaiseFirstOverCards57},
    {"A-K o", "", kRaiseFirstMissAceKing},
    {"A-10 s", "", kSeeFlopCallReRaise},
    {"A-Q o", "", kSeeFlopCallReRaise},
    {"Q-J s", "", kSeeFlopLargeFieldOrOne},
    {"J-10 s", "", kSeeFlopLargeFieldOrOne},
    {"K-10 s", "", kOneBetIgnoreSuit},
    {"Q-10 s", "", kOneBetLargeFieldOrOne},
    {"9-9", "", kOneBetOverCards68},
    {"A-9 s", "", kOneBetWeakAceKicker},
    {"A-8 s", "", kOneBetWeakAceKicker},
    {"A-7 s", "", kOneBetWeakAceKicker},
    {"A-6 s", "", kOneBetWeakAceKicker},
    {"K-Q o", "", kOneBetCallRaise},
    {"10-9 s", "", kOneBetCallRaise},
    {"J-9 s", "", kOneBetCallRaise},
    {"A-J o", "", kOneBetCallRaise},
    {"9-8 s", "", kOneBetCallRaise},
    {"8-8", "", kOneBetOverCards77},
    {"K-9 s", "", kFoldTough},
    {"K-10 o", "", kFoldTough},
    {"10-9 o", "9", kFoldTough},
    {"K-9 o", "", kFoldTough},
    {"A-8 o", "", kFoldTough},
    {"A-7 o", "", kFoldTough},
    {"A-4 o", "", kFoldTough},
    {"A-3 o", "", kFoldTough},
    {"A-6 o", "", kFoldTough},
    {"A-2 o", "", kFoldTough},
    {"A-5 s", "", kOneBetWheelAce},
    {"A-4 s", "", kOneBetWheelAce},
    {"A-3 s", "", kOneBetWheelAce},
    {"A-2 s", "", kOneBetWheelAce},
    {"7-7", "", kOneBetOverCards84},
    {"K-J o", "K", kStealOrFold},
    {"Q-J o", "", kStealOrFold},
    {"J-10 o", "", kStealOrFold},
    {"Q-10 o", "Q", kStealOrFold},
    {"A-9 o", "", kStealOrFold},
    {"A-5 o", "", kStealOrFold},
    {"K-J o", "J", kOneBetPairLowCard},
    {"6-6", "", kOneBetOverCards90},
    {"A-10 o", "", kOneBetFewOpponents},
    {"5-5", "", kOneBetOverCards95},
    {"Q-10 o", "10", kOneBetOnly},
    {"4-4", "", kSmallPairOverCards98},
    {"2-2", "", kSmallPairOverCards100},
    {"3-3", "", kSmallPairOverCards100},
    {"7-2 o", "", kWorstHandFold},
};

// The rows of the odds table, generated by tools/preflop_odds, ordered by
// Pocket2, then Pocket1, the suited row first.
struct OddsTableRow {
  std::string_view pocket1;
  std::string_view pocket2;
  bool suited;
  PreFlopOddsRow odds;
};

// The row count is fixed by the assertion below. The row order only sets the order of the built
// table, because Advise searches by content.
constexpr OddsTableRow kPreFlopOddsTable[] = {
#include "preflop/odds_table.inc"
};
// 13 pairs, plus 78 unequal rank pairs in two card orders, each suited and offsuit: 13 + 78 × 2 ×
// 2 = 325.
static_assert(std::size(kPreFlopOddsTable) == kStartingHandCount);

constexpr int PocketRankOf(const HandClass& hand) {
  for (int i = 0; i < static_cast<int>(std::size(kRanking)); ++i) {
    // The pocket rank is 1-based: "A-A" at position 0 gives 1, and "7-2 o" at position 168 gives
    // 169. A result of 0 means the class is absent.
    if (ParseClass(kRanking[i]) == hand) return i + 1;
  }
  return 0;
}

constexpr std::string_view AdviceOf(const HandClass& hand, std::string_view pocket1) {
  for (const AdviceAssignment& assignment : kAdviceAssignments) {
    if (ParseClass(assignment.hand) == hand &&
        (assignment.pocket1.empty() || assignment.pocket1 == pocket1)) {
      return assignment.advice;
    }
  }
  return kFoldDefault;
}

// Built once at run time: evaluating it at compile time takes more steps than
// compilers allow by default.
std::array<StartingHandEntry, kStartingHandCount> BuildStartingHandTable() {
  std::array<StartingHandEntry, kStartingHandCount> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const OddsTableRow& row = kPreFlopOddsTable[i];
    const HandClass hand = ClassOf(row.pocket1, row.pocket2, row.suited);
    // Entry i mirrors odds row i; its rank and advice are derived from that row's own class and
    // first card.
    table[i] = {row.pocket1, row.pocket2, row.suited, PocketRankOf(hand), AdviceOf(hand, row.pocket1),
                row.odds};
  }
  return table;
}


std::string Advise(const PreFlopCards& cards, PreFlopWriter& writer,
                   std::span<const std::string_view> own_ranks) {
  // Only the procedure that owns the second card answers; the other returns empty without writing
  // anything.
  if (std::find(own_ranks.begin(), own_ranks.end(), cards.pocket2_rank) == own_ranks.end()) return "";
  if (RankIndex(cards.pocket1_rank) < 0) return "";
  // Computed the way the table stores it: false for a pair, whatever the suit words.
  const bool suited = cards.pocket1_rank != cards.pocket2_rank && cards.pocket1_suit == cards.pocket2_suit;
  const auto& table = StartingHandTable();
  // The key is the exact card order, so K then J and J then K are separate entries that may carry
  // different advice.
  const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) {
    return e.pocket1 == cards.pocket1_rank && e.pocket2 == cards.pocket2_rank && e.suited == suited;
  });
  // Rank and advice are written before the player count is checked, so a count outside 2 to 10
  // still shows them and only the odds come back empty.
  writer.SetPocketRank(std::to_string(entry->pocket_rank));
  writer.SetAdvice(std::string(entry->advice));
  if (cards.player_count < 2 || cards.player_count > 10) return "";
  // The column is the count minus 2: 2 players read column 0, and 10 players read column 8, the
  // last of kPlayerColumns.
  return std::string(entry->odds[cards.player_count - 2]);
}

}  // namespace

const std::array<StartingHandEntry, kStartingHandCount>& StartingHandTable() {
  // A function-local static is built on the first call, and C++ runs that initialization only
  // once, even with concurrent first callers.
  static const std::array<StartingHandEntry, kStartingHandCount> table = BuildStartingHandTable();
  return table;
}

std::string AdvisePreFlopHigh(const PreFlopCards& cards, PreFlopWriter& writer) {
  // The first seven rank texts, "A" down to "8".
  return Advise(cards, writer, std::span(kRankTexts).first(7));
}

std::string AdvisePreFlopLow(const PreFlopCards& cards, PreFlopWriter& writer) {
  // The last six, "7" down to "2"; together the two spans cover each of the 13 ranks once.
  return Advise(cards, writer, std::span(kRankTexts).last(6));
}

}  // namespace tavrin::preflop
