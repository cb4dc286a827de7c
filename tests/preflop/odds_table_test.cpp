/*
 * Checks the table of pre-flop winning chances, one row per starting hand in each card order, by
 * its text format and by how its cells must rank against one another. Each row holds nine cells,
 * for two to ten players. Entry finds a row, Tenths turns a cell into an integer so cells compare
 * as numbers, and Orders fetches both card orders of a two-rank class so every rule holds for each
 * order. The cells in kCardOrderCells are the only places where the two orders of a class may
 * disagree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "board/cards.h"
#include "preflop/starting_hands.h"

namespace tavrin::preflop {
namespace {

using board::kRankTexts;

// Finds the row for a pocket in the given card order. A pair only matches a row whose suited flag
// is false, whatever is passed, so Entry("A", "A", true) finds the same row as false. Throws when
// no row matches, which fails the calling test.
const StartingHandEntry& Entry(std::string_view pocket1, std::string_view pocket2, bool suited) {
  const bool pair = pocket1 == pocket2;
  for (const StartingHandEntry& entry : StartingHandTable()) {
    if (entry.pocket1 == pocket1 && entry.pocket2 == pocket2 && entry.suited == (!pair && suited))
      return entry;
  }
  throw std::logic_error("no entry");
}

// A cell in tenths of a point: "85.3%" is 853, "43%" 430.
int Tenths(std::string_view cell) {
  const std::size_t dot = cell.find('.');
  // Takes the text before the dot, or all but the trailing percent sign when there is no dot: for
  // "43%" find gives npos, so min picks size - 1 = 2 and the whole part is "43". Only one decimal
  // digit is read, which the format test holds to.
  const int whole = std::stoi(std::string(cell.substr(0, std::min(dot, cell.size() - 1))));
  return whole * 10 + (dot == std::string_view::npos ? 0 : cell[dot + 1] - '0');
}

// Players runs from 2 to 10, so column 0 is heads-up and column 8 is ten players.
int Tenths(std::string_view pocket1, std::string_view pocket2, bool suited, int players) {
  return Tenths(Entry(pocket1, pocket2, suited).odds[players - 2]);
}

// Both card orders of a class, the higher card first (index: 0 is the ace).
std::array<const StartingHandEntry*, 2> Orders(int high, int low, bool suited) {
  // High must be the smaller index; the first pointer is the higher card first, the second the
  // lower card first.
  return {&Entry(kRankTexts[high], kRankTexts[low], suited),
          &Entry(kRankTexts[low], kRankTexts[high], suited)};
}

TEST(PreFlopOddsTable, EveryCellIsAPercentageWithOneDecimalOrNone) {
  // One or two digits with no leading zero, an optional single decimal and a percent sign, so
  // "0%", "100%" and "8.25%" all fail.
  const std::regex format(R"([1-9][0-9]?(\.[0-9])?%)");
  int point_zero_cells = 0;
  for (const StartingHandEntry& entry : StartingHandTable()) {
    for (std::string_view cell : entry.odds) {
      EXPECT_TRUE(std::regex_match(std::string(cell), format)) << cell;
      if (cell.ends_with(".0%")) ++point_zero_cells;
    }
  }
  EXPECT_EQ(point_zero_cells, 9);  // exactly the fixed cells below write ".0"
}

struct GivenRow {
  const char* high;
  const char* low;
  bool suited;
  std::array<const char*, 9> cells;
};

TEST(PreFlopOddsTable, HoldsTheGivenRowsInBothCardOrders) {
  const GivenRow rows[] = {
      {"A", "A", false, {"85.3%", "73.4%", "63.9%", "55.9%", "49.2%", "43.6%", "38.8%", "34.7%", "31.1%"}},
      {"K", "K", false, {"82.4%", "68.9%", "58.2%", "49.8%", "43%", "37.5%", "32.9%", "29.2%", "26.1%"}},
      {"A", "K", true, {"67%", "50.7%", "41.4%", "35.4%", "31.1%", "27.7%", "25%", "22.7%", "20.7%"}},
      {"A", "K", false, {"65.4%", "48.2%", "38.6%", "32.4%", "27.9%", "24.4%", "21.6%", "19.2%", "17.2%"}},
      {"2", "2", false, {"50.3%", "30.7%", "22%", "17.8%", "15.5%", "14.2%", "13.3%", "12.5%", "12%"}},
      {"7", "4", true, {"41.8%", "28.2%", "21.7%", "17.9%", "15.3%", "13.5%", "12.2%", "11.2%", "10.4%"}},
      {"3", "2", false, {"31.2%", "19.5%", "13.9%", "10.8%", "8.9%", "7.7%", "6.8%", "6.1%", "5.6%"}},
      {"7", "2", false, {"34.6%", "20.4%", "14.2%", "10.7%", "8.6%", "7.2%", "6.1%", "5.4%", "4.8%"}},
  };
  // Every given row is checked in both card orders; for a pair both calls find the same row.
  for (const GivenRow& row : rows) {
    for (int players = 2; players <= 10; ++players) {
      const std::string expected = row.cells[players - 2];
      EXPECT_EQ(Entry(row.high, row.low, row.suited).odds[players - 2], expected) << row.high << row.low;
      EXPECT_EQ(Entry(row.low, row.high, row.suited).odds[players - 2], expected) << row.low << row.high;
    }
  }
  // Q-6 offsuit is the given row whose orders split: the higher-first order holds these nine
  // cells, and the lower-first order matches them in all but the heads-up cell.
  const std::array<std::string_view, 9> queen_six = {"51.5%", "32.3%", "23.2%", "17.9%", "14.4%",
                                                     "12%",   "10.1%", "8.8%",  "7.6%"};
  EXPECT_EQ(Entry("Q", "6", false).odds, queen_six);
  EXPECT_EQ(Entry("6", "Q", false).odds[0], "51.1%");
  EXPECT_TRUE(std::equal(queen_six.begin() + 1, queen_six.end(), Entry("6", "Q", false).odds.begin() + 1));
}

// The cells in which the two card orders of an offsuit class may differ, and
// every cell written with ".0".
struct CardOrderCell {
  const char* high;
  const char* low;
  int players;
  const char* higher_first;
  const char* lower_first;
};

// Each entry gives the cell in the higher-first and the lower-first order. A-J at 7 and 6-2 at 9
// differ only in spelling, Q-6 at 2 in value, and 10-3 at 10 reads "6.0%" in both orders, so it is
// listed only for its ".0".
constexpr CardOrderCell kCardOrderCells[] = {
    {"A", "J", 7, "21%", "21.0%"}, {"K", "4", 10, "8.0%", "8%"},    {"Q", "7", 10, "8.0%", "8%"},
    {"J", "6", 9, "8.0%", "8%"},   {"J", "6", 10, "7.0%", "7%"},    {"8", "4", 7, "9.0%", "9%"},
    {"6", "2", 9, "6%", "6.0%"},   {"Q", "6", 2, "51.5%", "51.1%"}, {"10", "3", 10, "6.0%", "6.0%"},
};

TEST(PreFlopOddsTable, CardOrdersAgreeExceptInTheCardOrderCells) {
  std::set<std::tuple<std::string, std::string, int>> differing;
  for (const CardOrderCell& cell : kCardOrderCells) {
    EXPECT_EQ(Entry(cell.high, cell.low, false).odds[cell.players - 2], cell.higher_first);
    EXPECT_EQ(Entry(cell.low, cell.high, false).odds[cell.players - 2], cell.lower_first);
    // The skip key has no suited flag, so a listed cell also exempts the suited class at the same
    // ranks and player count.
    differing.insert({cell.high, cell.low, cell.players});
  }
  // Pairs are never visited because low starts at high + 1; a pair has a single row.
  for (int high = 0; high < 13; ++high) {
    for (int low = high + 1; low < 13; ++low) {
      for (bool suited : {true, false}) {
        const auto orders = Orders(high, low, suited);
        for (int players = 2; players <= 10; ++players) {
          if (differing.count({std::string(kRankTexts[high]), std::string(kRankTexts[low]), players}))
            continue;
          EXPECT_EQ(orders[0]->odds[players - 2], orders[1]->odds[players - 2])
              << kRankTexts[high] << "-" << kRankTexts[low] << (suited ? " s " : " o ") << players;
        }
      }
    }
  }
}

TEST(PreFlopOddsTable, EveryRowFallsStrictlyWithMorePlayers) {
  for (const StartingHandEntry& entry : StartingHandTable()) {
    // Compares each column with the next in tenths, so a drop of 0.1 passes but two equal cells
    // fail.
    for (int players = 2; players < 10; ++players) {
      EXPECT_GT(Tenths(entry.odds[players - 2]), Tenths(entry.odds[players - 1]))
          << entry.pocket1 << "-" << entry.pocket2 << " at " << players;
    }
  }
}

TEST(PreFlopOddsTable, SuitedLiesAboveOffsuitInEveryColumn) {
  for (int high = 0; high < 13; ++high) {
    for (int low = high + 1; low < 13; ++low) {
      for (int players = 2; players <= 10; ++players) {
        // All four pairings of orders, so each suited order must beat each offsuit order at every
        // player count.
        for (const StartingHandEntry* suited : Orders(high, low, true)) {
          for (const StartingHandEntry* offsuit : Orders(high, low, false)) {
            EXPECT_GT(Tenths(suited->odds[players - 2]), Tenths(offsuit->odds[players - 2]))
                << kRankTexts[high] << "-" << kRankTexts[low] << " at " << players;
          }
        }
      }
    }
  }
}

TEST(PreFlopOddsTable, PairsAreOrderedAndOnlyTheSmallestTwoMeetAtTen) {
  for (int pair = 0; pair + 1 < 13; ++pair) {
    const std::string_view higher = kRankTexts[pair], lower = kRankTexts[pair + 1];
    for (int players = 2; players <= 10; ++players) {
      const int high = Tenths(higher, higher, false, players), low = Tenths(lower, lower, false, players);
      // At ten players 3-3 and 2-2 both read "12%"; every other neighbouring pair of pairs must
      // fall strictly.
      if (higher == "3" && players == 10) {
        EXPECT_EQ(high, low);
      } else {
        EXPECT_GT(high, low) << higher << " over " << lower << " at " << players;
      }
    }
  }
  EXPECT_EQ(Entry("3", "3", false).odds[8], "12%");
}

// With index 0 the ace, indexes 7 to 10 are the ranks 7, 6, 5 and 4.
bool AceExemption(int high, int low) { return kRankTexts[high] == "A" && low >= 7 && low <= 10; }  // 7 to 4

TEST(PreFlopOddsTable, ALowerSecondCardNeverGivesMoreExceptAmongAceSevenToAceFour) {
  for (int high = 0; high < 13; ++high) {
    for (int second = high + 1; second < 13; ++second) {
      for (int lower = second + 1; lower < 13; ++lower) {
        // Skips only when both second cards lie in that band, so A-8 against A-5 is still checked
        // while A-6 against A-5 is not.
        if (AceExemption(high, second) && AceExemption(high, lower)) continue;
        for (bool suited : {true, false}) {
          for (int players = 2; players <= 10; ++players) {
            for (const StartingHandEntry* better : Orders(high, second, suited)) {
              for (const StartingHandEntry* worse : Orders(high, lower, suited)) {
                EXPECT_GE(Tenths(better->odds[players - 2]), Tenths(worse->odds[players - 2]))
                    << better->pocket1 << "-" << better->pocket2 << " vs " << worse->pocket1 << "-"
                    << worse->pocket2 << (suited ? " s " : " o ") << players;
              }
            }
          }
        }
      }
    }
  }
  // This is why the band is exempt: from three players up, A-5 beats A-6 in both orders and both
  // suitednesses.
  for (bool suited : {true, false}) {
    for (int players = 3; players <= 10; ++players) {
      EXPECT_GT(Tenths("A", "5", suited, players), Tenths("A", "6", suited, players)) << players;
      EXPECT_GT(Tenths("5", "A", suited, players), Tenths("6", "A", suited, players)) << players;
    }
  }
}

TEST(PreFlopOddsTable, BoundsAndTheWeakestHands) {
  for (int players = 2; players <= 10; ++players) {
    const int aces = Tenths("A", "A", false, players);
    const int trey_deuce = Tenths("3", "2", false, players);
    for (const StartingHandEntry& entry : StartingHandTable()) {
      const int cell = Tenths(entry.odds[players - 2]);
      const bool is_aces = entry.pocket1 == "A" && entry.pocket2 == "A";
      const bool is_seven_deuce = !entry.suited && ((entry.pocket1 == "7" && entry.pocket2 == "2") ||
                                                    (entry.pocket1 == "2" && entry.pocket2 == "7"));
      const bool is_trey_deuce = !entry.suited && ((entry.pocket1 == "3" && entry.pocket2 == "2") ||
                                                   (entry.pocket1 == "2" && entry.pocket2 == "3"));
      // 853 is 85.3%, the heads-up cell of aces.
      EXPECT_LE(cell, 853);
      if (!is_aces) {
        EXPECT_LT(cell, aces) << entry.pocket1 << "-" << entry.pocket2 << " at " << players;
      }
      // 48 tenths is 4.8%, the ten-player cell of 7-2 offsuit; that single cell may sit at 48,
      // every other cell must exceed it.
      if (!is_seven_deuce || players < 10) {
        EXPECT_GT(cell, 48) << entry.pocket1 << "-" << entry.pocket2;
      }
      // Only up to four players must 3-2 offsuit be the weakest; from five players the given 7-2
      // offsuit row already falls below it (10.7% against 10.8%).
      if (players <= 4 && !is_trey_deuce) {
        EXPECT_GT(cell, trey_deuce) << entry.pocket1 << "-" << entry.pocket2 << " at " << players;
      }
    }
  }
  EXPECT_EQ(Entry("7", "2", false).odds[8], "4.8%");
  EXPECT_EQ(Entry("A", "A", false).odds[0], "85.3%");
}

}  // namespace
}  // namespace tavrin::preflop
