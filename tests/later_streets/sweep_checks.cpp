/*
 * Judges the hand window's answers during a sweep over dealt hands. HandReader copies the advice,
 * the flush-suit field and twenty out/label pairs into a StreetResult. CheckAnswer matches the
 * advice exactly against a fixed table of hand-naming answers and tests the claimed hand against
 * the cards. CheckTurnMemory checks the outs the turn leaves, and CheckNothingMissed weighs a
 * closing answer against the previous street's memory and the new card. Card spans start with the
 * two pocket cards and end with the street's new card, and each check returns an empty string for
 * no fault. FailureKind groups faults and FailureLog keeps one described hand per kind.
 */
#include "sweep_checks.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <optional>
#include <unordered_map>

#include "board/cards.h"

namespace tavrin::later_streets::testing {
namespace {

// What an answer says the player holds.
struct Claim {
  // kPair is only a default until add sets the hand.
  Hand hand = Hand::kPair;
  bool with_new_card = false;  // "You hit ...": the new card is one of the hand's cards
  // The street flags are set separately by add, so a text listed for both streets carries both.
  bool on_turn = false;
  bool on_river = false;
};

// Every answer that names a hand, with the hand it names. A text that looks
// like one but is missing here fails the sweep, so a new text cannot slip by.
const std::unordered_map<std::string, Claim>& Claims() {
  // Built once on first use. Lookups go by the full text, so any change in wording or spacing
  // makes an answer unknown.
  static const std::unordered_map<std::string, Claim> claims = [] {
    const std::string max_money =
        "Raise and Re-Raise or Check-Raise.  Get as much money from this hand as you possibly can.";
    const std::string high_hand =
        "hand they could have that would beat you.  If you do not have the High hand, they might.  Use what "
        "you have learned about your opponents style of play to determine your betting/calling strategy for "
        "this hand.";
    const std::string aggressive =
        "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";
    const std::string full_house = "Raise.  If someone Re-Raises, be mindful of what " + high_hand;
    const std::string two_pair = "Bet or Call.  If someone Raises, be mindful of what " + high_hand;
    const std::string flush = "Raise.  If you do not have the High Suit card, be mindful that " + aggressive;
    const std::string straight =
        "Raise.  If you do not have the High Straight, be mindful that " + aggressive;
    const std::string check_pair =
        "Check (Raise if someone bets before you and you think your pair is better).  If someone Raises, be "
        "mindful of what " +
        high_hand;
    // The labels of the straight outs that a hit splices in, with the hand
    // each names.
    const std::vector<std::pair<std::string, Hand>> straight_labels = {
        {"a Straight", Hand::kStraight},
        {"a Baby Straight", Hand::kBabyStraight},
        {"a Higher Straight", Hand::kStraight},
        {"a Higher Straight Flush", Hand::kStraightFlush}};

    std::unordered_map<std::string, Claim> all;
    // all[text] returns an entry already there, so adding a text for the second street keeps the
    // first street's flag. "You still have Two Pair." with the two-pair closing ends up with both
    // flags set.
    auto add = [&](const std::string& text, Hand hand, Street street) {
      Claim& claim = all[text];
      claim.hand = hand;
      // "You still have" answers are checked only for holding the hand; "You hit" answers must
      // also use the new card.
      claim.with_new_card = text.starts_with("You hit");
      (street == Street::kTurn ? claim.on_turn : claim.on_river) = true;
    };
    auto turn = [&](const std::string& text, Hand hand) { add(text, hand, Street::kTurn); };
    auto river = [&](const std::string& text, Hand hand) { add(text, hand, Street::kRiver); };
    // Every label gives a turn and a river text with the straight closing. Plain and baby straight
    // labels also give a turn Flush text with the max-money closing. For "a Higher Straight" that
    // adds "You hit a Higher Straight Flush on 4th Street!", claimed as kStraightFlush.
    for (const auto& [label, hand] : straight_labels) {
      if (hand == Hand::kStraight || hand == Hand::kBabyStraight) {
        const Hand suited = hand == Hand::kStraight ? Hand::kStraightFlush : Hand::kBabyStraightFlush;
        turn("You hit " + label + " Flush on 4th Street!  " + max_money, suited);
      }
      turn("You hit " + label + " on 4th Street!  " + straight, hand);
      river("You hit " + label + " on 5th Street!  " + straight, hand);
    }
    turn("You hit 4 of a Kind on 4th Street!  " + max_money, Hand::kQuads);
    turn("You hit a Full House on 4th Street!  " + full_house, Hand::kFullHouse);
    turn("You still have a Full House on 4th Street.  " + full_house, Hand::kFullHouse);
    turn("You hit a Flush on 4th Street!  " + flush, Hand::kFlush);
    turn("You hit 3 of a Kind on 4th Street!  " + full_house, Hand::kTrips);
    turn("You still have Two Pair.  " + two_pair, Hand::kTwoPair);
    turn("You hit Two Pair on 4th Street!  " + two_pair, Hand::kTwoPair);
    turn("You still have a Pair on 4th Street.  " + check_pair, Hand::kPair);
    turn("You hit a Pair on 4th Street.  " + check_pair, Hand::kPair);
    turn("You still have a Pocket Pair on 4th Street.  " + check_pair, Hand::kPair);

    // The river has no pocket-pair answer, and its "still have" straight names only a plain
    // straight.
    river("You still have a Straight Flush!  " + max_money, Hand::kStraightFlush);
    river("You hit a Straight Flush on 5th Street!  " + max_money, Hand::kStraightFlush);
    river("You hit a Baby Straight Flush on 5th Street!  " + max_money, Hand::kBabyStraightFlush);
    river("You still have 4 of a Kind!  " + max_money, Hand::kQuads);
    river("You hit 4 of a Kind on 5th Street!  " + max_money, Hand::kQuads);
    river("You still have a Full House!  " + full_house, Hand::kFullHouse);
    river("You hit a Full House on 5th Street!  " + full_house, Hand::kFullHouse);
    river("You still have a Flush!  " + flush, Hand::kFlush);
    river("You hit a Flush on 5th Street!  " + flush, Hand::kFlush);
    river("You still have a Straight!  " + straight, Hand::kStraight);
    river("You still have Trips!  " + full_house, Hand::kTrips);
    river("You hit 3 of a Kind on 5th Street!  " + full_house, Hand::kTrips);
    river("You still have Two Pair.  " + two_pair, Hand::kTwoPair);
    river("No help on the River but you still have Two Pair.  " + two_pair, Hand::kTwoPair);
    river("You hit Two Pair on 5th Street!  " + two_pair, Hand::kTwoPair);
    river(
        "You hit a Pair on 5th Street.  Call if you think this hand is good enough to win.  If someone "
        "Raises, be mindful of what " +
            high_hand,
        Hand::kPair);
    return all;
  }();
  return claims;
}

// An out that a card can still hit: not spent, not empty, and not one of the
// bounds just outside the ranks.
bool IsLive(const std::string& out) { return !out.empty() && out != "0" && out != "200" && out != "214"; }

// The rank of an out: a rank text in entries 1 to 4, a rank code in 10 and 11.
std::optional<int> OutRank(int entry, const std::string& out) {
  // Entries 1 to 4 hold rank text, which board::RankCodeOf turns into a code.
  if (entry <= 4) return board::RankCodeOf(out);
  int code = 0;
  // The whole text must parse and lie between the two and ace codes, so "20x" or a code past the
  // ace gives no rank.
  const auto [end, error] = std::from_chars(out.data(), out.data() + out.size(), code);
  if (error != std::errc() || end != out.data() + out.size() || code < board::kTwoCode ||
      code > board::kAceCode) {
    return std::nullopt;
  }
  return code;
}

// The answers of a street's last step, given when no earlier step found anything.
bool IsClosingAnswer(Street street, const std::string& advice) {
  // Only these count as closing answers; on the turn the pocket-pair answer is a last step as
  // well.
  return advice.starts_with("You did not hit any of your outs") ||
         (street == Street::kTurn && advice.starts_with("You still have a Pocket Pair on 4th Street."));
}

// The out left by the street before that the new card hits, named; empty for
// none. An out for a higher straight flush is hit only in Pocket1's suit.
std::string HitOut(std::span<const Card> cards, const StreetResult& before) {
  // The new card is the last in the span; Pocket1 is its front.
  const Card& card = cards.back();
  // The flush suit is tried first, so a card that also hits a rank or straight out reports the
  // flush out.
  if (!before.out_card.empty() && card.suit == before.out_card) return "the flush out";
  constexpr std::array<std::string_view, 5> kRankLabels = {"4 of a Kind", "a Full House", "3 of a Kind",
                                                           "Two Pair", "a Pair"};
  const std::string rank_text = RankTextOf(card.rank);
  // Rank outs count only under one of the five rank labels, so an entry labelled "a Straight draw"
  // with the card's rank is passed over.
  for (int n = 1; n <= 4; ++n) {
    const bool named =
        std::find(kRankLabels.begin(), kRankLabels.end(), before.labels[n]) != kRankLabels.end();
    if (named && before.outs[n] == rank_text) return "out " + std::to_string(n);
  }
  // Straight outs hold the rank code as digits, so the card's numeric rank is compared as text;
  // entry 10 is tried before 11.
  for (int n : {10, 11}) {
    if (before.outs[n] != std::to_string(card.rank)) continue;
    // A suit mismatch skips the entry rather than returning, so entry 11 can still match the same
    // card.
    if (before.labels[n] == "a Higher Straight Flush" && card.suit != cards.front().suit) continue;
    return "out " + std::to_string(n);
  }
  return "";
}

// Four of the six cards in the turn card's suit, with a pocket card among
// them; or the whole board's four, beside pocket cards of two suits.
bool TurnMadeFlushDraw(std::span<const Card> six) {
  const std::string& suit = six[5].suit;
  // Any count but four gives false, five or six as well as three or fewer.
  if (std::count_if(six.begin(), six.end(), [&](const Card& card) { return card.suit == suit; }) != 4) {
    return false;
  }
  // If neither pocket card has the suit, the four are the board cards, and they count only beside
  // pockets of different suits.
  return six[0].suit == suit || six[1].suit == suit || six[0].suit != six[1].suit;
}

// Four consecutive ranks up to a King, held among the six cards, that take
// in the turn card and a pocket card of another rank; never beside a pocket
// pair.
bool TurnMadeOpenEndedDraw(std::span<const Card> six) {
  // A pocket pair never makes this draw, whatever the board.
  if (six[0].rank == six[1].rank) return false;
  const int turn = six[5].rank;
  auto held = [&](int rank) {
    return std::any_of(six.begin(), six.end(), [&](const Card& card) { return card.rank == rank; });
  };
  // Tries each four-rank window containing the turn, capped at a King on top. A turn 8 tries 5-8,
  // 6-9, 7-10 and 8-J; an Ace turn tries none, since its lowest start lies above the cap.
  for (int low = std::max(board::kTwoCode, turn - 3); low <= std::min(turn, board::kAceCode - 4); ++low) {
    const int high = low + 3;
    // The pocket card must differ in rank from the turn, so a turn that pairs a pocket card cannot
    // stand in for it.
    const bool pocket_in_run = std::any_of(six.begin(), six.begin() + 2, [&](const Card& pocket) {
      return pocket.rank != turn && pocket.rank >= low && pocket.rank <= high;
    });
    // The four ranks may come from any of the six cards, the turn included.
    if (pocket_in_run && held(low) && held(low + 1) && held(low + 2) && held(high)) return true;
  }
  return false;
}

// The memory's non-empty fields.
std::string DescribeMemory(const StreetResult& fields) {
  // The flush suit is always listed, even when empty; entries with both fields empty are skipped.
  std::string text = "txtOutCard \"" + fields.out_card + "\"";
  for (int n = 1; n <= 20; ++n) {
    if (fields.outs[n].empty() && fields.labels[n].empty()) continue;
    text += ", " + std::to_string(n) + ": \"" + fields.outs[n] + "\" \"" + fields.labels[n] + "\"";
  }
  return text;
}

}  // namespace

// Keeps pointers to the form's controls, so the form must outlive the reader, and Read sees what
// the form shows at call time.
HandReader::HandReader(const forms::Form& hand)
    : advice_(&hand["txtAdvice"]), out_card_(&hand["txtOutCard"]) {
  for (int n = 1; n <= 20; ++n) {
    outs_[n] = &hand["txtHelpOut" + std::to_string(n)];
    labels_[n] = &hand["txtHelpGot" + std::to_string(n)];
  }
}

// Copies every text, so the result stays fixed while the next street rewrites the form.
StreetResult HandReader::Read() const {
  StreetResult fields;
  fields.advice = advice_->text();
  fields.out_card = out_card_->text();
  for (int n = 1; n <= 20; ++n) {
    fields.outs[n] = outs_[n]->text();
    fields.labels[n] = labels_[n]->text();
  }
  return fields;
}

std::string CheckAnswer(std::span<const Card> cards, Street street, const std::string& advice) {
  if (advice.empty()) return "no answer";
  const auto found = Claims().find(advice);
  // An unknown text that neither starts with "You hit" nor contains "still have" passes unchecked,
  // as the closing answers do.
  if (found == Claims().end()) {
    const bool names_a_hand = advice.starts_with("You hit") || advice.find("still have") != std::string::npos;
    return names_a_hand ? "an answer that names no known hand" : "";
  }
  const Claim& claim = found->second;
  if (!(street == Street::kTurn ? claim.on_turn : claim.on_river)) return "an answer of the other street";
  const std::string hand(HandName(claim.hand));
  if (!Holds(cards, claim.hand)) return "the cards do not hold " + hand;
  // The new card's index is cards.size() - 1; kept hands skip this check.
  if (claim.with_new_card && !TakesPart(cards, cards.size() - 1, claim.hand)) {
    return "the new card is not part of " + hand;
  }
  return "";
}

std::string CheckTurnMemory(std::span<const Card> six_cards, const StreetResult& turn) {
  // Matches the straight flush turn texts, which close with the max-money sentence; the turn's
  // flush text has another closing and does not match.
  const bool straight_flush_hit =
      turn.advice.starts_with("You hit ") &&
      turn.advice.find(" Flush on 4th Street!  Raise and Re-Raise") != std::string::npos;
  // A straight flush hit is exempt from the suit count.
  if (!turn.out_card.empty() && !straight_flush_hit) {
    const auto suited = std::count_if(six_cards.begin(), six_cards.end(),
                                      [&](const Card& card) { return card.suit == turn.out_card; });
    if (suited != 4) {
      return "txtOutCard held by " + std::to_string(suited) + " of the six cards (" + turn.out_card + ")";
    }
  }
  // Outs that are spent, empty or at a boundary are skipped before their label is read.
  for (int entry = 1; entry <= 20; ++entry) {
    const std::string& out = turn.outs[entry];
    const std::string& label = turn.labels[entry];
    if (!IsLive(out)) continue;
    const std::string where = " (entry " + std::to_string(entry) + ": " + out + ")";
    if (label == "a Straight draw") return "a live out labelled " + label + where;
    // Only entries 1 to 4, 10 and 11 under three labels are checked further; every other live out
    // passes.
    const bool rank_entry = entry <= 4 || entry == 10 || entry == 11;
    std::optional<Hand> hand;
    if (label == "a Straight") hand = Hand::kStraight;
    if (label == "a Full House") hand = Hand::kFullHouse;
    if (label == "4 of a Kind") hand = Hand::kQuads;
    if (!hand || !rank_entry) continue;
    const std::optional<int> rank = OutRank(entry, out);
    if (!rank) return "an out labelled " + label + " that is no rank" + where;
    // The out's rank, tried with WouldComplete against the six cards, must give the labelled hand.
    if (!WouldComplete(six_cards, *rank, *hand))
      return "an out labelled " + label + " whose rank would not make it" + where;
  }
  return "";
}

std::string CheckNothingMissed(std::span<const Card> cards, Street street, const StreetResult& before,
                               const std::string& advice) {
  // Any other answer means some step found something, so nothing more is checked.
  if (!IsClosingAnswer(street, advice)) return "";
  // before is the previous street's memory, and a hit on one of its outs faults a closing answer
  // on either street.
  if (const std::string out = HitOut(cards, before); !out.empty()) return "the new card hits " + out;
  if (street == Street::kTurn) {
    if (TurnMadeFlushDraw(cards)) return "the turn card makes a flush draw";
    if (TurnMadeOpenEndedDraw(cards)) return "the turn card makes an open-ended straight draw";
    return "";
  }
  // A pocket pair exempts the river from the straight check.
  const bool pocket_pair = cards[0].rank == cards[1].rank;
  if (!pocket_pair && TakesPart(cards, cards.size() - 1, Hand::kStraight)) {
    return "the river card makes a straight";
  }
  return "";
}

// Returns the first sentence, up to the first "." or "!" followed by a space or the end. "You hit
// a Pair on 5th Street.  Call..." gives "You hit a Pair on 5th Street."; with no such stop the
// text is returned whole.
std::string_view AnswerKind(std::string_view advice) {
  for (std::size_t i = 0; i < advice.size(); ++i) {
    const bool stop = advice[i] == '.' || advice[i] == '!';
    if (stop && (i + 1 == advice.size() || advice[i + 1] == ' ')) return advice.substr(0, i + 1);
  }
  return advice;
}

// A string is built only for a key not yet counted.
void Count(AnswerCounts& counts, std::string_view key) {
  const auto found = counts.find(key);
  if (found != counts.end()) {
    ++found->second;
  } else {
    counts.emplace(std::string(key), 1);
  }
}

void PrintCounts(std::ostream& out, const std::string& title, const AnswerCounts& counts) {
  out << title << "\n";
  for (const auto& [kind, count] : counts) out << std::setw(10) << count << "  " << kind << "\n";
}

std::string FailureKind(Street street, std::string_view advice, const std::string& fault) {
  const std::string where = street == Street::kTurn ? "after the turn" : "after the river";
  // Cuts the fault at its first " (", so faults that differ only in their entry detail share a
  // kind. A fault without " (" stays whole, since find returns npos.
  return where + ", \"" + std::string(AnswerKind(advice)) + "\": " + fault.substr(0, fault.find(" ("));
}

void FailureLog::Add(const std::string& kind, const std::function<std::string()>& describe) {
  Sample& sample = kinds_[kind];
  // describe runs only for a kind's first failure, so the description is built once however often
  // the kind recurs.
  if (sample.count++ == 0) sample.first_hand = describe();
}

void FailureLog::Merge(const FailureLog& other) {
  for (const auto& [kind, theirs] : other.kinds_) {
    Sample& mine = kinds_[kind];
    // A kind new to this log takes the other log's first hand, while an existing kind keeps its
    // own.
    if (mine.count == 0) mine.first_hand = theirs.first_hand;
    mine.count += theirs.count;
  }
}

std::int64_t FailureLog::total() const {
  std::int64_t total = 0;
  for (const auto& [kind, sample] : kinds_) total += sample.count;
  return total;
}

// Each report holds the bracketed count and the kind, then the first hand on the next line.
std::vector<std::string> FailureLog::Reports() const {
  std::vector<std::string> reports;
  for (const auto& [kind, sample] : kinds_) {
    reports.push_back("[" + std::to_string(sample.count) + "] " + kind + "\n" + sample.first_hand);
  }
  return reports;
}

std::string CardButtonOf(const Card& card) { return board::CardButton(RankTextOf(card.rank), card.suit); }

std::string DescribeCards(std::span<const Card> cards) {
  std::string text;
  for (const Card& card : cards) text += (text.empty() ? "" : " ") + NameOf(card);
  return text;
}

// The flop and the turn show their advice and the memory they left; the river shows only its
// advice.
std::string DescribeHand(std::span<const Card> cards, const std::string& fault, const StreetResult& flop,
                         const StreetResult& turn, const std::string& river_advice) {
  std::string text = DescribeCards(cards) + " - " + fault;
  text += "\n  flop:  " + flop.advice + "\n         " + DescribeMemory(flop);
  text += "\n  turn:  " + turn.advice + "\n         " + DescribeMemory(turn);
  return text + "\n  river: " + river_advice;
}

}  // namespace tavrin::later_streets::testing
