/*
 * Runs the flop advisor chain over every pocket pair and three-card flop from a full deck and
 * checks each answer. SweepFlops shares the pocket pairs among threads in blocks, runs
 * RunFlopChain into a cleared OutsRecord for each hand and passes the hand to the given check. It
 * then merges each thread's counts and up to ten failure texts under a lock. CheckChainAnswer is
 * one such check. It holds the written outs to the answering member's rules, compares made hands
 * with an evaluation done without the chain, and tests the outs of an open-ended straight draw.
 */
#include "chain_sweep.h"

#include <algorithm>
#include <iomanip>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

#include "board/cards.h"
#include "sweep_share.h"

namespace tavrin::flop::sweep {
namespace {

// Cards run suit by suit, each suit in kRankTexts order. Every rank text has a code, so the
// optional is always engaged.
std::vector<FlopCard> Deck() {
  std::vector<FlopCard> deck;
  for (std::string_view suit : board::kSuits) {
    for (std::string_view rank : board::kRankTexts) {
      const auto code = static_cast<std::int16_t>(*board::RankCodeOf(rank));
      deck.push_back({std::string(rank), code, std::string(suit)});
    }
  }
  return deck;
}

// Pointers into cards, so callers can tell a card's slot by its address.
std::array<const FlopCard*, 5> AllCards(const FlopCards& cards) {
  return {&cards.pocket1, &cards.pocket2, &cards.flop1, &cards.flop2, &cards.flop3};
}

// Compares addresses, so a flop card equal in value to a pocket card still counts as a flop card.
bool IsPocket(const FlopCard* card, const FlopCards& cards) {
  return card == &cards.pocket1 || card == &cards.pocket2;
}

// What the five cards hold, worked out without the chain: the position of the
// made-hand member that must answer, or 0 for none of them.
int MadeHandPosition(const FlopCards& cards) {
  // Positions: 1 straight flush, 2 four of a kind, 3 full house, 4 flush, 5 straight, 6 three of a
  // kind using a pocket card. For example, codes 205 to 209, all distinct, span 4 and form a run.
  // The wheel is 2, 3, 4, 5 and the ace.
  const auto all = AllCards(cards);
  std::array<int, 5> codes{};
  std::transform(all.begin(), all.end(), codes.begin(), [](const FlopCard* card) { return card->rank_code; });
  std::sort(codes.begin(), codes.end());
  const bool distinct = std::adjacent_find(codes.begin(), codes.end()) == codes.end();
  const bool run = distinct && codes[4] - codes[0] == 4;
  const bool wheel = codes == std::array<int, 5>{201, 202, 203, 204, 213};
  const bool straight = run || wheel;
  const bool flush =
      std::all_of(all.begin(), all.end(), [&](const FlopCard* card) { return card->suit == all[0]->suit; });
  if (straight && flush) return 1;

  // Each card counts itself, so K K K 7 2 gives {3,3,3,1,1} and K K K 7 7 gives {3,3,3,2,2}.
  std::array<int, 5> same{};  // how many cards share each card's rank
  for (std::size_t i = 0; i < 5; ++i) {
    for (const FlopCard* other : all) same[i] += other->rank_text == all[i]->rank_text;
  }
  const auto max_same = *std::max_element(same.begin(), same.end());
  if (max_same == 4) return 2;
  if (max_same == 3 && std::count(same.begin(), same.end(), 2) == 2) return 3;
  if (flush) return 4;
  if (straight) return 5;
  // Entries 0 and 1 belong to the pocket cards, so three of a kind held on the board alone returns
  // 0.
  const bool pocket_in_three = same[0] == 3 || same[1] == 3;
  // Exactly two singles rules out a full house, so this is three of a kind with two odd cards.
  if (max_same == 3 && std::count(same.begin(), same.end(), 1) == 2 && pocket_in_three) return 6;
  return 0;
}

// Four cards of distinct consecutive ranks, 2-3-4-5 up to 10-J-Q-K, topped by
// `top`, among which a pocket card.
bool HoldsOpenEndedRun(const FlopCards& cards, int top) {
  bool with_pocket = false;
  for (int code = top - 3; code <= top; ++code) {
    bool found = false;
    for (const FlopCard* card : AllCards(cards)) {
      if (card->rank_code != code) continue;
      found = true;
      with_pocket = with_pocket || IsPocket(card, cards);
    }
    if (!found) return false;
  }
  // A run topped by the ace (213) is not open-ended and fails here. For example, top 209 needs
  // codes 206 to 209 with at least one of them in the pocket.
  return with_pocket && top >= 204 && top <= 212;
}

// counts holds the allowed texts for the outs count, and flush_out whether the flush-out field may
// be written. labels holds the allowed label texts per entry number from 1 to 11; index 0 is never
// used.
struct MemberRules {
  std::set<std::string> counts;
  bool flush_out = false;
  std::array<std::set<std::string>, 12> labels;  // by entry; an empty set: the entry is not written
};

// Positions 1 to 8 and 27 to 29 have their own rules, and every other position takes the default
// below.
MemberRules RulesFor(int position) {
  const std::string quads = "4 of a Kind", full = "a Full House", trips = "3 of a Kind", two = "Two Pair",
                    pair = "a Pair", straight = "a Straight", baby = "a Baby Straight",
                    higher = "a Higher Straight", higher_flush = "a Higher Straight Flush",
                    draw = "a Straight draw";
  MemberRules rules;
  auto& labels = rules.labels;
  switch (position) {
    case 1: rules.counts = {"0", "1"}; labels[10] = {higher_flush}; break;
    case 2: rules.counts = {"0"}; break;
    case 3: rules.counts = {"1", "2"}; labels[1] = {quads, full}; break;
    case 4: rules.counts = {"0"}; break;
    case 5: rules.counts = {"0", "1", "9", "10"}; rules.flush_out = true; labels[10] = {higher}; break;
    case 6: rules.counts = {"7"}; labels[1] = {quads}; labels[2] = labels[3] = {full}; break;
    case 7:
      rules.counts = {"4"};
      rules.flush_out = true;
      labels[1] = labels[2] = {full};
      labels[10] = labels[11] = {draw};
      break;
    case 8: rules.counts = {"4"}; labels[1] = labels[2] = {full}; break;
    case 27:
      rules.counts = {"15", "11"};
      rules.flush_out = true;
      labels[1] = {pair, trips};
      labels[2] = {pair};
      break;
    case 28:
      rules.counts = {"14", "10"};
      labels[1] = {pair, trips};
      labels[2] = {pair};
      labels[10] = {straight};
      labels[11] = {straight, baby};
      break;
    case 29:
      rules.counts = {"2", "6", "11"};
      labels[1] = {trips, pair};
      labels[2] = {two, pair};
      labels[3] = labels[4] = {two};
      break;
    // For example, position 9 allows counts 20, 23 or 26 and a flush out, while position 10 allows
    // 11, 15 or 19 and no flush out.
    default: {  // the pair-with-draws members, with a flush test at the odd positions
      const bool with_flush = position % 2 == 1;
      rules.counts = {"11", "15", "19"};
      if (with_flush) rules.counts = {"20", "23", "26"};
      rules.flush_out = with_flush;
      labels[1] = {trips};
      labels[2] = labels[3] = labels[4] = {two};
      labels[10] = labels[11] = {straight};
    }
  }
  return rules;
}

// Built once, on first use. A local static's initialisation is thread-safe, which matters because
// the sweep threads call checks at once. Index 0 stays default and is never read, since position 0
// returns earlier.
const std::array<MemberRules, 30>& AllRules() {
  static const std::array<MemberRules, 30> rules = [] {
    std::array<MemberRules, 30> all;
    for (int position = 1; position <= 29; ++position) all[position] = RulesFor(position);
    return all;
  }();
  return rules;
}

// The entry number of txtHelpOut<n> or txtHelpGot<n>, else 0.
int EntryOf(const std::string& field) {
  if (field.rfind("txtHelp", 0) != 0) return 0;
  return std::stoi(field.substr(10));
}

// Walks the record's writes in order and returns the first broken rule as text, or an empty string
// when all hold.
std::string CheckWrites(const SweptHand& hand, const MemberRules& rules) {
  const auto& writes = hand.outs.writes();
  // The outs count must be the first write, and its text must be one the member allows.
  if (writes.empty() || writes[0].first != kOutsCountField) return "the outs count is not written first";
  if (!rules.counts.count(writes[0].second)) return "outs count " + writes[0].second;
  std::vector<std::string_view> written;
  std::array<std::string, 12> outs;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    // Named references, not a structured binding: the lambda below captures text.
    const std::string& field = writes[i].first;
    const std::string& text = writes[i].second;
    if (std::find(written.begin(), written.end(), field) != written.end()) return field + " written twice";
    written.push_back(field);
    if (text.empty()) return field + " written empty";
    if (i == 0) continue;
    if (field == kFlushOutField) {
      if (!rules.flush_out) return "flush out written";
      const auto all = AllCards(hand.cards);
      const auto suited =
          std::count_if(all.begin(), all.end(), [&](const FlopCard* card) { return card->suit == text; });
      // The suit must be held by at least three of the five cards, and by exactly four unless
      // member 7 answered.
      if (suited < 3 || (hand.answer.position != 7 && suited != 4)) return "flush out " + text;
      continue;
    }
    const int entry = EntryOf(field);
    // Only entries 1 to 11 whose label set is not empty may be written.
    if (entry < 1 || entry > 11 || rules.labels[entry].empty()) return field + " written";
    if (field.rfind("txtHelpOut", 0) == 0) {
      // Each out must be followed at once by its own label field; the out is kept so the label can
      // be checked against it.
      if (i + 1 >= writes.size() || writes[i + 1].first != LabelField(entry)) {
        return field + " without its label";
      }
      outs[entry] = text;
      continue;
    }
    if (!rules.labels[entry].count(text)) return field + " label " + text;
    // Entries 10 and 11 hold a three-character rank code, so the string comparison works: "209"
    // passes and "2130" fails on size. A baby straight's out must be the ace, 213.
    if (entry >= 10) {
      const std::string& out = outs[entry];
      if (out.size() != 3 || out < "201" || out > "213") return "straight out " + out;
      if (text == "a Baby Straight" && outs[entry] != "213") return "baby straight out " + outs[entry];
    } else {
      // The other entries hold a rank text that must match one of the five cards.
      const auto all = AllCards(hand.cards);
      const std::string& out = outs[entry];
      if (std::none_of(all.begin(), all.end(), [&](const FlopCard* c) { return c->rank_text == out; })) {
        return "rank out " + out;
      }
    }
  }
  // Entry 11 may be written only together with entry 10.
  if (!outs[11].empty() && outs[10].empty()) return "entry 11 without entry 10";
  return "";
}

}  // namespace

// Each card is shown as its rank text and the first letter of its suit, for example "10H", and a
// trailing space follows the last card.
std::string Describe(const FlopCards& cards) {
  std::string text;
  for (const FlopCard* card : AllCards(cards)) text += card->rank_text + card->suit.substr(0, 1) + " ";
  return text;
}

// Returns an empty string for a good answer, or the first fault found.
std::string CheckChainAnswer(const SweptHand& hand) {
  const int position = hand.answer.position;
  // Position 0 means no member answered.
  if (position == 0 || hand.answer.advice.empty()) return "no advice";
  std::string fault = CheckWrites(hand, AllRules()[position]);
  if (!fault.empty()) return fault;

  const int made = MadeHandPosition(hand.cards);
  // Whenever the evaluation finds a made hand, only that member may answer it.
  if (made != 0 && position != made) {
    return "made hand of member " + std::to_string(made) + " not answered by it";
  }
  // Members 1 to 6 answer only made hands, so with none held they must not answer.
  if (made == 0 && position <= 6) {
    return "member " + std::to_string(position) + " answered a hand it does not hold";
  }

  if (hand.answer.advice.rfind("You just flopped an Open-Ended Straight draw", 0) == 0) {
    const std::string upper = hand.outs.Field(OutField(10));
    // Entry 10's out lies one above the run, so "210" gives a top of 209.
    const int top = std::stoi(upper) - 1;
    if (!HoldsOpenEndedRun(hand.cards, top)) return "open-ended draw without its four ranks";
    const std::string lower = hand.outs.Field(OutField(11));
    // The lower out lies one below the run, so top 209 needs 205. The run 2-3-4-5, topped by 204,
    // needs the ace, 213.
    if (lower != std::to_string(top == 204 ? 213 : top - 4)) return "open-ended draw lower out " + lower;
  }
  return "";
}

// Checks every hand once and returns the totals, with at most ten failure texts.
SweepResult SweepFlops(const HandCheck& check) {
  const std::vector<FlopCard> deck = Deck();
  const int size = static_cast<int>(deck.size());
  std::vector<std::pair<int, int>> pockets;
  // Every unordered pair of deck indices, each pair once.
  for (int a = 0; a < size; ++a) {
    for (int b = a + 1; b < size; ++b) pockets.emplace_back(a, b);
  }

  SweepResult total;
  std::mutex total_lock;
  // hardware_concurrency may return 0, so at least one thread runs.
  const unsigned thread_count = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t share = static_cast<std::size_t>(SweepShare());
  auto work = [&](unsigned first) {
    SweepResult mine;
    OutsRecord outs;
    // Thread t takes blocks of share consecutive pairs starting at t*share and strides by
    // thread_count*share. For example, with 4 threads and a share of 2, thread 1 takes pairs 2, 3,
    // 10, 11 and so on, so each pair goes to one thread.
    for (std::size_t p = first * share; p < pockets.size(); p += thread_count * share) {
      const auto [a, b] = pockets[p];
      for (int x = 0; x < size; ++x) {
        // x < y < z visits each flop once, in one order, and skips flops that reuse a pocket card.
        for (int y = x + 1; y < size; ++y) {
          for (int z = y + 1; z < size; ++z) {
            if (x == a || x == b || y == a || y == b || z == a || z == b) continue;
            const FlopCards cards = {deck[a], deck[b], deck[x], deck[y], deck[z]};
            // One record per thread, cleared for every hand, so its writes belong to this hand
            // alone; CheckWrites relies on their order.
            outs.Clear();
            const ChainAnswer answer = RunFlopChain(cards, outs);
            ++mine.hands;
            ++mine.answers_by_position[answer.position];
            std::string fault = check({cards, answer, outs});
            if (fault.empty()) continue;
            ++mine.failures;
            // Ten failures per thread and ten in the total, so which failures get reported depends
            // on the order the threads finish in.
            if (mine.first_failures.size() < 10) {
              mine.first_failures.push_back(Describe(cards) + ": " + fault);
            }
          }
        }
      }
    }
    // The lock is taken once per thread, only to merge its results.
    std::lock_guard lock(total_lock);
    total.hands += mine.hands;
    total.failures += mine.failures;
    for (std::size_t i = 0; i < total.answers_by_position.size(); ++i) {
      total.answers_by_position[i] += mine.answers_by_position[i];
    }
    for (std::string& failure : mine.first_failures) {
      if (total.first_failures.size() < 10) total.first_failures.push_back(std::move(failure));
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t) threads.emplace_back(work, t);
  for (std::thread& thread : threads) thread.join();
  return total;
}

// Row n names chain member n-1, since the chain is numbered from zero; hands with no answer come
// last.
void PrintAnswers(std::ostream& out, const SweepResult& result) {
  out << result.hands << " hands\n";
  const auto chain = FlopAdvisorChain();
  for (std::size_t position = 1; position < result.answers_by_position.size(); ++position) {
    out << std::setw(3) << position << "  " << std::left << std::setw(50) << chain[position - 1].name
        << std::right << std::setw(10) << result.answers_by_position[position] << "\n";
  }
  out << "     no answer" << std::string(40, ' ') << std::setw(10) << result.answers_by_position[0] << "\n";
}

}  // namespace tavrin::flop::sweep
