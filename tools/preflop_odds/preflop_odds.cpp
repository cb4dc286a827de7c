// Generates the pre-flop odds table: for each starting hand and each table of
// 2 to 10 players, the chance of winning when every hand goes to the river
// against random hands, a tie counting as a share of the pot.
//
//   g++ -std=c++20 -O2 -pthread preflop_odds.cpp -o preflop_odds
//   ./preflop_odds --check             exhaustive check of the evaluator
//   ./preflop_odds OUTPUT              writes the table source to OUTPUT
//
// The simulation has a fixed seed and splits its work into units that each
// seed their own generator and add up whole numbers, so the output is the same
// byte for byte whatever the number of threads. The cells the program's design
// fixes are pinned, and where rounding noise breaks one of the table's
// ordering rules the cell is moved by the smallest step that restores it.

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hand_eval.h"

namespace {

using tavrin::tools::Evaluate;
using tavrin::tools::SuitMasks;

constexpr int kColumns = 9;  // players 2 to 10
constexpr int kOpponents = 9;
constexpr std::uint64_t kShareUnit = 2520;  // divisible by every split of 1 to 10 ways
constexpr std::uint64_t kDealsPerUnit = 1 << 20;
constexpr int kUnitsPerClass = 16;  // 16.8 million deals per starting hand
constexpr std::uint64_t kSeed = 0x7a5b1c0ddeafbeefULL;

const std::array<const char*, 13> kRankTexts = {"A", "K", "Q", "J", "10", "9", "8",
                                                "7", "6", "5", "4", "3",  "2"};

// xoshiro256**, seeded through splitmix64: small, fast and the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) {
    for (auto& word : state_) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }
  std::uint64_t Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }
  // Uniform in [0, bound), without bias.
  std::uint32_t Below(std::uint32_t bound) {
    for (;;) {
      const std::uint64_t product = (Next() >> 32) * bound;
      if (static_cast<std::uint32_t>(product) >= (0x100000000ULL % bound)) return product >> 32;
    }
  }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t state_[4];
};

// A starting hand: rank indexes into kRankTexts, the higher first.
struct HandClass {
  int high;
  int low;
  bool suited;
  bool pair() const { return high == low; }
};

std::vector<HandClass> AllClasses() {
  std::vector<HandClass> classes;
  for (int high = 0; high < 13; ++high) {
    classes.push_back({high, high, false});
    for (int low = high + 1; low < 13; ++low) {
      classes.push_back({high, low, true});
      classes.push_back({high, low, false});
    }
  }
  return classes;
}

int Card(int rank_index, int suit) { return (12 - rank_index) * 4 + suit; }

// Pot shares won by the hand over one unit of deals, per column.
std::array<std::uint64_t, kColumns> SimulateUnit(const HandClass& hand, std::uint64_t seed) {
  const int mine[2] = {Card(hand.high, 0), Card(hand.low, hand.suited ? 0 : 1)};
  int deck[50];
  int size = 0;
  for (int card = 0; card < 52; ++card) {
    if (card != mine[0] && card != mine[1]) deck[size++] = card;
  }
  Random random(seed);
  std::array<std::uint64_t, kColumns> shares{};
  constexpr int kDealt = 5 + 2 * kOpponents;
  for (std::uint64_t deal = 0; deal < kDealsPerUnit; ++deal) {
    for (int i = 0; i < kDealt; ++i) std::swap(deck[i], deck[i + random.Below(50 - i)]);
    SuitMasks board;
    for (int i = 0; i < 5; ++i) board.Add(deck[i]);
    SuitMasks own = board;
    own.Add(mine[0]);
    own.Add(mine[1]);
    const std::uint32_t value = Evaluate(own);
    std::uint32_t best_other = 0;
    int ties = 0;
    for (int opponent = 0; opponent < kOpponents; ++opponent) {
      SuitMasks theirs = board;
      theirs.Add(deck[5 + 2 * opponent]);
      theirs.Add(deck[6 + 2 * opponent]);
      const std::uint32_t other = Evaluate(theirs);
      best_other = std::max(best_other, other);
      if (other == value) ++ties;
      if (best_other <= value) shares[opponent] += kShareUnit / (ties + 1);
    }
  }
  return shares;
}

// Exhaustive count of the categories of all 7-card hands against the known totals.
bool CheckEvaluator() {
  const std::array<std::uint64_t, 9> expected = {23294460, 58627800, 31433400, 6461620, 6180020,
                                                 4047644,  3473184,  224848,   41584};
  std::array<std::atomic<std::uint64_t>, 9> counts{};
  std::vector<std::thread> threads;
  for (int first = 0; first < 8; ++first) {
    threads.emplace_back([first, &counts] {
      std::array<std::uint64_t, 9> local{};
      for (int a = first; a < 52; a += 8)
        for (int b = a + 1; b < 52; ++b)
          for (int c = b + 1; c < 52; ++c)
            for (int d = c + 1; d < 52; ++d)
              for (int e = d + 1; e < 52; ++e)
                for (int f = e + 1; f < 52; ++f)
                  for (int g = f + 1; g < 52; ++g) {
                    SuitMasks cards;
                    for (int card : {a, b, c, d, e, f, g}) cards.Add(card);
                    ++local[tavrin::tools::Category(Evaluate(cards))];
                  }
      for (int i = 0; i < 9; ++i) counts[i] += local[i];
    });
  }
  for (auto& thread : threads) thread.join();
  bool ok = true;
  for (int i = 0; i < 9; ++i) {
    std::cout << "category " << i << ": " << counts[i] << " (expected " << expected[i] << ")\n";
    ok = ok && counts[i] == expected[i];
  }
  return ok;
}

// ---- the table -------------------------------------------------------------

// One row of the table: a card order of a class. Values are tenths of a point.
struct Row {
  int pocket1;
  int pocket2;
  bool suited;
  std::array<int, kColumns> tenths;
  std::array<bool, kColumns> pinned{};
  std::array<bool, kColumns> point_zero{};  // a whole number written with ".0"
};

struct Table {
  std::vector<Row> rows;
  std::map<std::tuple<int, int, bool>, int> index;  // (pocket1, pocket2, suited) to row

  Row& At(int pocket1, int pocket2, bool suited) {
    return rows[index.at({pocket1, pocket2, pocket1 == pocket2 ? false : suited})];
  }
};

int RankIndex(const std::string& text) {
  for (int i = 0; i < 13; ++i) {
    if (text == kRankTexts[i]) return i;
  }
  std::cerr << "bad rank " << text << "\n";
  std::exit(2);
}

// Tenths of a point from a cell text such as "85.3%", "43%" or "6.0%".
int ParseTenths(const std::string& text, bool* point_zero) {
  const std::size_t dot = text.find('.');
  const std::string digits = text.substr(0, dot == std::string::npos ? text.size() - 1 : dot);
  int whole = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    std::cerr << "bad cell " << text << "\n";
    std::exit(2);
  }
  const int tenth = dot == std::string::npos ? 0 : text[dot + 1] - '0';
  *point_zero = dot != std::string::npos && tenth == 0;
  return whole * 10 + tenth;
}

// A fixed row, the same in both card orders.
struct FixedRow {
  const char* high;
  const char* low;
  bool suited;
  std::array<const char*, kColumns> cells;
};

const FixedRow kFixedRows[] = {
    {"A", "A", false, {"85.3%", "73.4%", "63.9%", "55.9%", "49.2%", "43.6%", "38.8%", "34.7%", "31.1%"}},
    {"K", "K", false, {"82.4%", "68.9%", "58.2%", "49.8%", "43%", "37.5%", "32.9%", "29.2%", "26.1%"}},
    {"A", "K", true, {"67%", "50.7%", "41.4%", "35.4%", "31.1%", "27.7%", "25%", "22.7%", "20.7%"}},
    {"A", "K", false, {"65.4%", "48.2%", "38.6%", "32.4%", "27.9%", "24.4%", "21.6%", "19.2%", "17.2%"}},
    {"2", "2", false, {"50.3%", "30.7%", "22%", "17.8%", "15.5%", "14.2%", "13.3%", "12.5%", "12%"}},
    {"7", "4", true, {"41.8%", "28.2%", "21.7%", "17.9%", "15.3%", "13.5%", "12.2%", "11.2%", "10.4%"}},
    {"Q", "6", false, {"51.5%", "32.3%", "23.2%", "17.9%", "14.4%", "12%", "10.1%", "8.8%", "7.6%"}},
    {"3", "2", false, {"31.2%", "19.5%", "13.9%", "10.8%", "8.9%", "7.7%", "6.8%", "6.1%", "5.6%"}},
    {"7", "2", false, {"34.6%", "20.4%", "14.2%", "10.7%", "8.6%", "7.2%", "6.1%", "5.4%", "4.8%"}},
};

// A fixed cell whose two card orders are given separately.
struct FixedCell {
  const char* high;
  const char* low;
  int players;
  const char* higher_first;
  const char* lower_first;
};

const FixedCell kFixedCells[] = {
    {"A", "J", 7, "21%", "21.0%"}, {"K", "4", 10, "8.0%", "8%"},    {"Q", "7", 10, "8.0%", "8%"},
    {"J", "6", 9, "8.0%", "8%"},   {"J", "6", 10, "7.0%", "7%"},    {"8", "4", 7, "9.0%", "9%"},
    {"6", "2", 9, "6%", "6.0%"},   {"Q", "6", 2, "51.5%", "51.1%"}, {"10", "3", 10, "6.0%", "6.0%"},
    {"3", "3", 10, "12%", "12%"},  // the two smallest pairs meet at a full table
};

void Pin(Row& row, int column, const std::string& text) {
  bool point_zero = false;
  row.tenths[column] = ParseTenths(text, &point_zero);
  row.pinned[column] = true;
  row.point_zero[column] = point_zero;
}

void PinFixedCells(Table& table) {
  for (const FixedRow& fixed : kFixedRows) {
    const int high = RankIndex(fixed.high), low = RankIndex(fixed.low);
    for (int column = 0; column < kColumns; ++column) {
      Pin(table.At(high, low, fixed.suited), column, fixed.cells[column]);
      Pin(table.At(low, high, fixed.suited), column, fixed.cells[column]);
    }
  }
  for (const FixedCell& fixed : kFixedCells) {
    const int high = RankIndex(fixed.high), low = RankIndex(fixed.low);
    Pin(table.At(high, low, false), fixed.players - 2, fixed.higher_first);
    Pin(table.At(low, high, false), fixed.players - 2, fixed.lower_first);
  }
}

// ---- ordering rules ----------------------------------------------------------

// A cell of the table: row index and column.
struct Cell {
  int row;
  int column;
};

// upper >= lower + gap, gap 1 for strictly above, 0 for not below.
struct Rule {
  Cell upper;
  Cell lower;
  int gap;
};

bool InAceExemption(int high, int low) { return high == 0 && low >= RankIndex("7") && low <= RankIndex("4"); }

std::vector<Rule> Rules(Table& table) {
  std::vector<Rule> rules;
  const int row_count = static_cast<int>(table.rows.size());
  auto row_of = [&](int p1, int p2, bool suited) {
    return table.index.at({p1, p2, p1 == p2 ? false : suited});
  };
  for (int r = 0; r < row_count; ++r) {
    const Row& row = table.rows[r];
    // Falling strictly along the row.
    for (int c = 0; c + 1 < kColumns; ++c) rules.push_back({{r, c}, {r, c + 1}, 1});
    const int high = std::min(row.pocket1, row.pocket2), low = std::max(row.pocket1, row.pocket2);
    if (high == low) continue;
    for (int c = 0; c < kColumns; ++c) {
      // Suited above offsuit, over both card orders.
      if (row.suited) {
        rules.push_back({{r, c}, {row_of(high, low, false), c}, 1});
        rules.push_back({{r, c}, {row_of(low, high, false), c}, 1});
      }
      // A lower second card never above a higher one, over both card orders.
      for (int lower = low + 1; lower < 13; ++lower) {
        if (InAceExemption(high, low) && InAceExemption(high, lower)) continue;
        for (int p1_high : {true, false}) {
          const int other = p1_high ? row_of(high, lower, row.suited) : row_of(lower, high, row.suited);
          rules.push_back({{r, c}, {other, c}, 0});
        }
      }
      // Ace-five above ace-six from 3 players on.
      if (high == 0 && low == RankIndex("5") && c >= 1) {
        rules.push_back({{r, c}, {row_of(0, RankIndex("6"), row.suited), c}, 1});
        rules.push_back({{r, c}, {row_of(RankIndex("6"), 0, row.suited), c}, 1});
      }
    }
  }
  // Pairs in order, strictly except the two smallest at 10 players.
  for (int high = 0; high + 1 < 13; ++high) {
    for (int c = 0; c < kColumns; ++c) {
      const bool meet = high == RankIndex("3") && c == kColumns - 1;
      rules.push_back({{row_of(high, high, false), c}, {row_of(high + 1, high + 1, false), c}, meet ? 0 : 1});
    }
  }
  const int aces = row_of(0, 0, false);
  const int seven_deuce = row_of(RankIndex("7"), RankIndex("2"), false);
  const int trey_deuce[2] = {row_of(RankIndex("3"), RankIndex("2"), false),
                             row_of(RankIndex("2"), RankIndex("3"), false)};
  for (int r = 0; r < row_count; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      if (r != aces) rules.push_back({{aces, c}, {r, c}, 1});
      const bool is_seven_deuce = r == seven_deuce || r == row_of(RankIndex("2"), RankIndex("7"), false);
      if (!is_seven_deuce) rules.push_back({{r, c}, {seven_deuce, kColumns - 1}, 1});
      const bool is_trey_deuce = r == trey_deuce[0] || r == trey_deuce[1];
      if (c <= 2 && !is_trey_deuce) rules.push_back({{r, c}, {trey_deuce[0], c}, 1});
    }
  }
  return rules;
}

int& At(Table& table, Cell cell) { return table.rows[cell.row].tenths[cell.column]; }
bool Pinned(Table& table, Cell cell) { return table.rows[cell.row].pinned[cell.column]; }

// Simulated values in thousandths of a tenth of a point, kept whole so that
// every choice below is the same on every machine.
using RawTable = std::vector<std::array<std::int64_t, kColumns>>;

// Brings every free cell into the range that the pinned cells leave it
// through chains of rules: the smallest change for those.
void ClampToPinnedBounds(Table& table, const std::vector<Rule>& rules) {
  constexpr int kNone = 1 << 20;
  std::vector<std::array<int, kColumns>> low(table.rows.size()), high(table.rows.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const bool pinned = table.rows[r].pinned[c];
      low[r][c] = pinned ? table.rows[r].tenths[c] : -kNone;
      high[r][c] = pinned ? table.rows[r].tenths[c] : kNone;
    }
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (const Rule& rule : rules) {
      int& upper_low = low[rule.upper.row][rule.upper.column];
      int& lower_high = high[rule.lower.row][rule.lower.column];
      const int lower_low = low[rule.lower.row][rule.lower.column];
      const int upper_high = high[rule.upper.row][rule.upper.column];
      if (lower_low != -kNone && lower_low + rule.gap > upper_low) {
        upper_low = lower_low + rule.gap;
        changed = true;
      }
      if (upper_high != kNone && upper_high - rule.gap < lower_high) {
        lower_high = upper_high - rule.gap;
        changed = true;
      }
    }
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      int& value = table.rows[r].tenths[c];
      value = std::clamp(value, low[r][c], high[r][c]);
    }
  }
}

// Then settles what noise breaks between free cells: a violated rule moves
// the one of its two cells whose simulated value lies nearer the needed value,
// by the smallest step that settles the rule, until nothing moves.
bool Repair(Table& table, const std::vector<Rule>& rules, const RawTable& raw) {
  ClampToPinnedBounds(table, rules);
  for (int pass = 0; pass < 1000; ++pass) {
    bool moved = false;
    for (const Rule& rule : rules) {
      const int deficit = At(table, rule.lower) + rule.gap - At(table, rule.upper);
      if (deficit <= 0) continue;
      const bool upper_free = !Pinned(table, rule.upper), lower_free = !Pinned(table, rule.lower);
      if (!upper_free && !lower_free) {
        std::cerr << "fixed cells conflict\n";
        return false;
      }
      const std::int64_t raise_cost =
          std::abs((At(table, rule.upper) + deficit) * 1000LL - raw[rule.upper.row][rule.upper.column]);
      const std::int64_t lower_cost =
          std::abs((At(table, rule.lower) - deficit) * 1000LL - raw[rule.lower.row][rule.lower.column]);
      if (upper_free && (!lower_free || raise_cost <= lower_cost)) {
        At(table, rule.upper) += deficit;
      } else {
        At(table, rule.lower) -= deficit;
      }
      moved = true;
    }
    if (!moved) return true;
  }
  std::cerr << "repair did not settle\n";
  return false;
}

std::string CellText(int tenths, bool point_zero) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0 || point_zero) text += "." + std::to_string(tenths % 10);
  return text + "%";
}

std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--check") return CheckEvaluator() ? 0 : 1;
  if (argc != 2) {
    std::cerr << "usage: preflop_odds OUTPUT | --check\n";
    return 2;
  }

  const std::vector<HandClass> classes = AllClasses();
  const int units = static_cast<int>(classes.size()) * kUnitsPerClass;
  std::vector<std::array<std::uint64_t, kColumns>> unit_shares(units);
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  const unsigned thread_count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < thread_count; ++t) {
    threads.emplace_back([&] {
      for (int unit; (unit = next++) < units;) {
        const std::uint64_t seed = kSeed ^ (static_cast<std::uint64_t>(unit) * 0x9e3779b97f4a7c15ULL);
        unit_shares[unit] = SimulateUnit(classes[unit / kUnitsPerClass], seed);
      }
    });
  }
  for (auto& thread : threads) thread.join();

  // Rows in the order the program holds them: by Pocket2, then Pocket1, the
  // suited row before the offsuit one.
  Table table;
  RawTable raw;
  const std::uint64_t total = kShareUnit * kDealsPerUnit * kUnitsPerClass;
  for (int pocket2 = 0; pocket2 < 13; ++pocket2) {
    for (int pocket1 = 0; pocket1 < 13; ++pocket1) {
      for (bool suited : {true, false}) {
        if (pocket1 == pocket2 && suited) continue;
        const int high = std::min(pocket1, pocket2), low = std::max(pocket1, pocket2);
        int class_index = 0;
        while (!(classes[class_index].high == high && classes[class_index].low == low &&
                 classes[class_index].suited == (high != low && suited))) {
          ++class_index;
        }
        std::array<std::uint64_t, kColumns> shares{};
        for (int u = 0; u < kUnitsPerClass; ++u) {
          for (int c = 0; c < kColumns; ++c) shares[c] += unit_shares[class_index * kUnitsPerClass + u][c];
        }
        Row row{pocket1, pocket2, high != low && suited, {}};
        std::array<std::int64_t, kColumns> raw_row{};
        for (int c = 0; c < kColumns; ++c) {
          // Rounded half up to a tenth of a point, in whole numbers.
          row.tenths[c] = static_cast<int>((shares[c] * 2000 + total) / (2 * total));
          raw_row[c] = static_cast<std::int64_t>(shares[c] * 1000000 / total);
        }
        table.index[{pocket1, pocket2, row.suited}] = static_cast<int>(table.rows.size());
        table.rows.push_back(row);
        raw.push_back(raw_row);
      }
    }
  }

  std::vector<std::array<int, kColumns>> simulated;
  for (const Row& row : table.rows) simulated.push_back(row.tenths);
  PinFixedCells(table);
  if (!Repair(table, Rules(table), raw)) return 1;

  std::ostringstream out;
  out << "// Generated by tools/preflop_odds: win chances by simulation to the river, with\n"
         "// the fixed cells pinned. Do not edit; run tools/preflop_odds/generate.sh.\n";
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    out << "{" << Quoted(kRankTexts[row.pocket1]) << ", " << Quoted(kRankTexts[row.pocket2]) << ", "
        << (row.suited ? "true" : "false") << ", {";
    for (int c = 0; c < kColumns; ++c) {
      out << (c ? ", " : "") << "\"" << CellText(row.tenths[c], row.point_zero[c]) << "\"";
      if (row.pinned[c] && std::abs(row.tenths[c] - simulated[r][c]) >= 2) {
        std::cerr << "fixed " << kRankTexts[row.pocket1] << "-" << kRankTexts[row.pocket2]
                  << (row.suited ? " s" : " o") << " at " << c + 2 << " is " << row.tenths[c]
                  << ", simulated " << raw[r][c] / 1000.0 << "\n";
      }
      if (!row.pinned[c] && row.tenths[c] != simulated[r][c]) {
        std::cerr << "moved " << kRankTexts[row.pocket1] << "-" << kRankTexts[row.pocket2]
                  << (row.suited ? " s" : " o") << " at " << c + 2 << " from " << simulated[r][c] << " to "
                  << row.tenths[c] << " (simulated " << raw[r][c] / 1000.0 << ")\n";
      }
    }
    out << "}},\n";
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  return file ? 0 : 1;
}
