/*
 * Gathers, for each betting street, the set of advice texts that this catalogue accepts as valid,
 * so a fuzz check can ask whether a produced text belongs to the street it came from. One function
 * per street lists whole texts and assembles the rest from shared heads, middles and tails.
 * AddHits and AddStraightHits expand one piece over a list of hit labels. IsAdviceOf builds all
 * four sets once, on its first call, into a static table indexed by the street's underlying value,
 * and answers with an exact-match lookup. StreetName gives each street a printable name.
 */
#include "advice_catalogue.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

namespace tavrin::fuzz {
namespace {

using Texts = std::unordered_set<std::string>;

// Tails shared by the turn and river texts. Matching is by exact string equality, so every
// character here, including the double spaces between sentences, must equal the advisors' output.
const std::string kTailMaxMoney = "hand as you possibly can.";
const std::string kTailHighHand =
    "hand they could have that would beat you.  If you do not have the High hand, they might.  Use what you "
    "have learned about your opponents style of play to determine your betting/calling strategy for this "
    "hand.";
// Ends the sentence that the "be mindful that" pieces below leave open.
const std::string kTailAggressive =
    "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";

// A hit splices the label of the out that the new card hit between
// "You hit " and its piece.
void AddHits(Texts& texts, std::initializer_list<std::string_view> labels, const std::string& piece,
             const std::string& tail) {
  // No separator is added, so piece must begin with the space that follows the label. A label
  // listed twice yields the same text, which the set keeps once.
  for (std::string_view label : labels) texts.insert("You hit " + std::string(label) + piece + tail);
}

// Works like AddHits but over kStraightOutLabels, so the turn and river straight hits share one
// label list. A piece starting with " Flush" after those same labels yields the straight-flush
// hits instead.
void AddStraightHits(Texts& texts, const std::string& piece, const std::string& tail) {
  for (std::string_view label : kStraightOutLabels) {
    texts.insert("You hit " + std::string(label) + piece + tail);
  }
}

// Pre-flop texts are whole sentences with no shared parts; since they go into a set, a text listed
// twice would collapse to one entry.
Texts PreFlopTexts() {
  return {
      "Raise and Re-Raise! Be the one to put in the last raise before the flop!  You don't want someone "
      "lucking out with draw cards when you have this hand.",
      "Raise if you are in early to mid position.  If you are in late position and there are several players "
      "in the hand, just call.  Your strength will be disguised if another King is flopped.",
      "Raise if you are in early to mid position.  If you are in late position and there are several players "
      "in the hand, just call.  Possibility of an Ace or King on the flop is 31.1%.",
      "Try to get as many players and raises as possible in the pot. You have a 50% chance of flopping an "
      "Ace, King, Straight, Straight draw, Flush, or 4 Card Flush draw.",
      "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. The "
      "possibility of Over Cards on the flop is 47%. If you are in late position, and only blinds are in, "
      "Raise.",
      "Raise if you are in early to mid position.  If you are in late position and there are several players "
      "in the hand, just call.  You have a great starting hand with many possible outs, but do not want to "
      "get caught by AK.",
      "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. 1 out "
      "of 3 times you make a flush with this hand, the Ace of your suit will be on the board.",
      "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. If you "
      "are in late position, and only blinds are in, Raise.",
      "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind you "
      "Re-Raises, call.  Play is if they weren't suited until you see the flop.",
      "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. The "
      "possibility of Over Cards on the flop is 57%. If you are in late position, and only blinds are in, "
      "Raise.",
      "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. If you "
      "are in late position, and only blinds are in, Raise.  Keep in mind that you won't flop an A or K "
      "about 75% of the time.  If there are 3 or 4 raises with several players, there is a great possibility "
      "for pocket Aces or Kings on the board.",
      "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind you "
      "Re-Raises, call.",
      "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind you "
      "Re-Raises, call.  These hands do best when played against a large field or against a single player.  "
      "If you make the straight it will likely be the nut straight and you want a lot of players in this "
      "circumstance.  If you only flop top pair, you have a better chance of winning the hand against a "
      "single player.",
      "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
      "behind you Raises, call.  Play as if these cards weren't suited until you see the flop.",
      "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
      "behind you Raises, call.  These hands do best when played against a large field or against a single "
      "player.  If you make the straight it will likely be the nut straight and you want a lot of players in "
      "this circumstance.  If you only flop top pair, you have a better chance of winning the hand against a "
      "single player.",
      "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
      "behind you Raises, call.  Possibility of Over Cards on the flop is 68%.",
      "Play only if you can see the flop for one bet.  Play is if these cards weren't suited until you see "
      "the flop.  You will end up without the flush 95% of the time and even if you flop an Ace, your kicker "
      "is no good without 2 pair.",
      "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
      "behind you Raises, call.",
      "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
      "behind you Raises, call.  Possibility of Over Cards on the flop is 77%.",
      "Fold, I know its tough, but you can do it.",
      "Fold, don't chance your money away with these cards.",
      "Play only if you can see the flop for one bet.  Play is if these cards weren't suited until you see "
      "the flop.  You have a small draw at the baby straight or a flush, but your kicker is no good without "
      "two pair if an Ace comes on the flop.",
      "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 84%.",
      "If you have been playing tight the whole game, this may be a good chance to mix things up a little "
      "bit and raise to steal blinds.  Otherwise, Fold.",
      "Play only if you can see the flop for one bet.  You would rather pair the Jack with this hand because "
      "JJ with K kicker is better than KK with J kicker.",
      "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 90%.",
      "Play only if you can see the flop for one bet. This is best played against very few opponents.",
      "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 95%.",
      "Play only if you can see the flop for one bet.",
      "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 98%.  "
      "Don't be afraid to fold this small pocket pair if it is raised before the flop and you respect the "
      "raiser.  If you are confident in your ability to read your opponent, you can raise to try and steal "
      "blinds in late positions.",
      "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 100%.  "
      "Don't be afraid to fold this small pocket pair if it is raised before the flop and you respect the "
      "raiser.  If you are confident in your ability to read your opponent, you can raise to try and steal "
      "blinds in late positions.",
      "You've just been dealt the worst hand possible, Please Fold.",
  };
}

// Holds whole texts for made hands and plain draws, then pair-with-draw texts assembled from a
// head, a percentage and one common ending.
Texts FlopTexts() {
  // Shared by the three straight-flush texts, which join it after "Check-Raise. " with a single
  // space.
  const std::string straight_flush_tail =
      "Try to get as many people as possible in the pot according to how they have been betting/calling.";
  const std::string three_outs = "You have about a 16.5% chance of catching a Full House.";
  // Ends with "with ", so each use continues with either "many good draws" or "good draws".
  const std::string high_two_pair = "You just flopped the High Card Two Pair with ";
  // The lower two-pair variants add the out line to this head, and optionally a sentence about
  // outs growing on the turn.
  const std::string low_two_pair =
      "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  ";
  // The Royal Straight text keeps its trailing space after "Raise."; the lookup needs that exact
  // string.
  Texts texts = {
      "You just flopped a Royal Straight Flush.  Raise or Check-Raise. " + straight_flush_tail,
      "You just flopped a Straight Flush.  Raise or Check-Raise. " + straight_flush_tail,
      "You just flopped a Baby Straight Flush.  Raise or Check-Raise. " + straight_flush_tail,
      "You just flopped 4 of a Kind.  Try to Sandbag and get as many chips in the pot as possible!  If no "
      "one is betting, then try to entise some callers by betting reasonably.",
      "You just flopped a Full House.  Raise or Check-Raise. The only hand that can beat you now is a very "
      "unlikely 4 of a Kind.",
      "You just flopped a Full House.  Raise and if a player Re-Raises you then just call since you don't "
      "have the High Card Full House.",
      "You just flopped the High Card Full House.  Raise or Check-Raise. The only hand that can beat you now "
      "is a very unlikely 4 of a Kind.",
      "You just flopped a Flush.  Raise.",
      "You just flopped a Straight with Flush draw.  Raise. You have about a 38.4% chance of hitting a "
      "Higher Straight or a Flush on the Turn and/or River.",
      "You just flopped a Straight with Flush draw.  Raise. You have about a 35% chance of hitting a Flush "
      "on the Turn and/or River.",
      "You just flopped a Royal Straight.  Raise. ",
      "You just flopped a Straight.  Raise in early position or Call if in late position.",
      "You just flopped a Baby Straight with Flush draw.  Raise. You have about a 35% chance of hitting a "
      "Flush on the Turn and/or River.",
      "You just flopped a Baby Straight.  Raise in early position or Call if in late position.",
      "You just flopped the High Card 3 of a Kind.  You have a 27.8% chance of filling up the Set.  Raise "
      "and Re-Raise!",
      "You just flopped 3 of a Kind.  You have a 27.8% chance of filling up the Set.  Raise and if a player "
      "Re-Raises you then just call since you don't have the High Card 3 of a Kind.",
      "You just flopped Two Pair.  Call or Raise if you think you have the best hand.  " + three_outs,
      high_two_pair + "many good draws.  Raise and Re-Raise.  " + three_outs +
          "  Your Outs could increase with a suited card or a Straight draw on the turn.",
      high_two_pair + "many good draws.  Raise.  " + three_outs +
          "  Your Outs could increase with a suited card or a Straight draw on the turn.",
      high_two_pair +
          "many good draws.  Raise.  You have about a 16.5% chance of catching a Kind or a Full House.  Your "
          "Outs could increase with a suited card on the turn.",
      high_two_pair + "many good draws.  Raise.  " + three_outs +
          "  Your Outs could increase with a suited card on the turn.",
      high_two_pair + "good draws.  Raise.  " + three_outs +
          "  Your Outs could increase with a suited card on the turn.",
      high_two_pair + "good draws.  Raise and if you are Re-Raised, call.  " + three_outs,
      low_two_pair + three_outs +
          "  Your Outs could increase with a suited card or a Straight draw on the turn.",
      low_two_pair + three_outs + "  Your Outs could increase with a suited card.",
      low_two_pair + three_outs,
      "You just flopped a Flush draw.  Call.  If you do not have the High Suit card, be mindful that someone "
      "else could if they are betting aggressively.  You have about a 54.1% chance of catching a Flush or "
      "Pairing one of your hold cards on the Turn and/or River.",
      "You just flopped a Flush draw with your Pair.  Call.  If you do not have the High Suit card, be "
      "mindful that someone else could if they are betting aggressively.  You have about a 41.7% chance of "
      "catching a Flush or Three of a Kind on the Turn and/or River.",
      "You just flopped an Open-Ended Straight draw with your Top Pair.  Raise.  You have about a 38.4% "
      "chance of catching a Straight or Three of a Kind on the Turn and/or River.",
      "You just flopped an Open-Ended Straight draw with your Pair.  Call.  You have about a 38.4% chance of "
      "catching a Straight or Three of a Kind on the Turn and/or River.",
      "You just flopped an Open-Ended Straight draw.  Call.  You have about a 51.2% chance of catching a "
      "Straight or Pairing one of you hold cards on the Turn and/or River.",
      "You still have Top Pair.  Raise.  You have about a 8.4% chance of catching Three of a Kind on the "
      "Turn and/or River.",
      "You have a Pair but someone else could have the Top Pair.  Do not call more than one bet because you "
      "only have about a 8.4% chance of catching Three of a Kind on the Turn and/or River.",
      "You did not catch any help on the Flop.  Do not call any bets.  You have about a 24.1% chance of "
      "Pairing one of you pocket cards on the Turn and/or River.  Your odds for catching anything else are "
      "not good.",
  };

  // A pair with draws: a head for the pair and its draws, the chance that
  // goes with the outs, and one tail.
  const std::string top_great = "You just flopped Top Pair with great draws.  ";
  // Unlike top_great, which carries no action, top_good and top_call include theirs. Each
  // top_great use supplies its own: "Raise.  " for 67.5%, and "Raise and Re-Raise.  " for 75% and
  // 82.5%.
  const std::string top_good = "You just flopped Top Pair with good draws.  Raise.  ";
  const std::string top_call = "You just flopped Top Pair.  Call.  ";
  const std::string lower_great =
      "You just flopped a Pair with great draws.  Call since you don't have Top Pair.  ";
  const std::string lower_good =
      "You just flopped a Pair with good draws.  Call since you don't have the Top Pair.  ";
  const std::string lower_one_bet =
      "You just flopped a Pair.  Do not call more than one bet since you don't have the Top Pair.  ";
  const std::string lower_no_bet =
      "You just flopped a Pair.  Do not call any bets since it is not Top Pair.  ";
  // Ends in "the turn " so that the "and/or the river." appended below completes the sentence. For
  // example, top_great + "Raise and Re-Raise.  " + chance("82.5") + "and/or the river." equals the
  // text the flush-draw test expects with 26 outs.
  const auto chance = [](const char* percent) {
    return "You have about a " + std::string(percent) +
           "% chance of catching one of many great hands on the turn ";
  };
  // The only head not built by chance: it speaks of "your outs" rather than "many great hands",
  // and is used by top_call and by both lower-pair lines that advise against betting.
  const std::string outs_11 = "You have about a 41.7% chance of catching one of your outs on the turn ";
  // Fourteen heads: three great, three good and one call for top pair, then seven for a lower
  // pair. Each is completed exactly once by the loop below.
  const std::initializer_list<std::string> pair_with_draws = {
      top_great + "Raise.  " + chance("67.5"),
      top_great + "Raise and Re-Raise.  " + chance("75"),
      top_great + "Raise and Re-Raise.  " + chance("82.5"),
      top_good + chance("41.7"),
      top_good + chance("54.1"),
      top_good + chance("65"),
      top_call + outs_11,
      lower_great + chance("67.5"),
      lower_great + chance("75"),
      lower_great + chance("82.5"),
      lower_one_bet + outs_11,
      lower_good + chance("54.1"),
      lower_good + chance("65"),
      lower_no_bet + outs_11,
  };
  // Each pair-with-draw text gets the same ending here, so editing a head changes which text the
  // set accepts; it must still equal the advisor's output character for character.
  for (const std::string& head : pair_with_draws) texts.insert(head + "and/or the river.");
  return texts;
}

// Shared by the turn and river sets. It is defined at namespace scope after kTailHighHand, which
// must stay above it because namespace-scope objects in one file are initialized in order of
// definition.
const std::string kTwoPairKept =
    "You still have Two Pair.  Bet or Call.  If someone Raises, be mindful of what " + kTailHighHand;

// Holds whole texts for kept hands and draws, then "You hit" texts expanded over labels.
// check_and_raise ends with "be mindful of what " so that kTailHighHand completes it.
Texts TurnTexts() {
  const std::string check_and_raise =
      "Check (Raise if someone bets before you and you think your pair is better).  If someone Raises, be "
      "mindful of what ";
  Texts texts = {
      "You hit a Flush on 4th Street!  Raise.  If you do not have the High Suit card, be mindful that " +
          kTailAggressive,
      "You still have a Full House on 4th Street.  Raise.  If someone Re-Raises, be mindful of what " +
          kTailHighHand,
      kTwoPairKept,
      "You still have a Pair on 4th Street.  " + check_and_raise + kTailHighHand,
      "You still have a Pocket Pair on 4th Street.  " + check_and_raise + kTailHighHand,
      "You have a Flush Draw.  Do not call more than one bet.  Chances of catching the Flush are about 32%.  "
      "If someone is betting heavily they could have a better hand than you even if you do catch the Flush.  "
      "Use what you have learned about your opponents style of play to determine your calling strategy for "
      "this hand.",
      "You have a Flush Draw.  Since everyone on the table has this same flush draw do not call any bets.  "
      "Remember, someone could easily already have the Nut Flush.",
      "You turned a Straight draw and a Flush draw on 4th Street.  Raise since you have Two Pair and your "
      "outs increased for the River card.",
      "You turned a Straight draw on 4th Street.  Call with your Two pair since your outs increased for the "
      "River card.",
      "You turned a Flush draw on 4th Street.  Call with your Two Pair since your outs increased for the "
      "River card.",
      "You just flopped an Open-Ended Straight draw.  Do not Call more than 2 bets.  You have about a 17.4% "
      "chance of catching a Straight on the River.",
      "You did not hit any of your outs on 4th Street.  Use what you have learned about your opponents style "
      "of play to determine whether or not to call with this hand.  If you still feel that you have the best "
      "hand, then you should Raise.  Your percentage of hitting one of your outs offcourse decreases with "
      "only one card left to come.",
  };
  // Straight labels followed by " Flush on 4th Street!" form the straight-flush hits; the plain
  // straight hits come from the same labels in the later AddStraightHits call.
  AddStraightHits(texts,
                  " Flush on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ",
                  kTailMaxMoney);
  AddHits(texts, {"4 of a Kind"},
          " on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ", kTailMaxMoney);
  // Full house and trips share one piece and one tail, giving one text per label.
  AddHits(texts, {"a Full House", "3 of a Kind"},
          " on 4th Street!  Raise.  If someone Re-Raises, be mindful of what ", kTailHighHand);
  AddStraightHits(texts, " on 4th Street!  Raise.  If you do not have the High Straight, be mindful that ",
                  kTailAggressive);
  AddHits(texts, {"Two Pair"}, " on 4th Street!  Bet or Call.  If someone Raises, be mindful of what ",
          kTailHighHand);
  // The pair hit ends its first sentence with a period rather than "!" and reuses check_and_raise,
  // so after "You hit a Pair on 4th Street." it reads like the kept-pair texts.
  AddHits(texts, {"a Pair"}, " on 4th Street.  " + check_and_raise, kTailHighHand);
  return texts;
}

// Each middle here already holds its tail, so most hits below pass an empty tail; two pair and
// pair are the exceptions, since their pieces end with "be mindful of what ".
Texts RiverTexts() {
  const std::string max_money =
      "Raise and Re-Raise or Check-Raise.  Get as much money from this " + kTailMaxMoney;
  const std::string high_straight =
      "Raise.  If you do not have the High Straight, be mindful that " + kTailAggressive;
  const std::string high_suit =
      "Raise.  If you do not have the High Suit card, be mindful that " + kTailAggressive;
  const std::string re_raises = "Raise.  If someone Re-Raises, be mindful of what " + kTailHighHand;
  // kTwoPairKept also sits in the turn set, so the same text is accepted on either street.
  Texts texts = {
      "You still have a Straight Flush!  " + max_money,
      "You still have 4 of a Kind!  " + max_money,
      "You still have a Full House!  " + re_raises,
      "You still have a Flush!  " + high_suit,
      "You still have a Straight!  " + high_straight,
      "You still have Trips!  " + re_raises,
      kTwoPairKept,
      "No help on the River but you still have Two Pair.  Bet or Call.  If someone Raises, be mindful of "
      "what " +
          kTailHighHand,
      "You hit a Flush on 5th Street!  " + high_suit,
      "You hit a Straight Flush on 5th Street!  " + max_money,
      "You hit a Baby Straight Flush on 5th Street!  " + max_money,
      "You hit a Straight on 5th Street!  " + high_straight,
      "You hit a Baby Straight on 5th Street!  " + high_straight,
      "You did not hit any of your outs on 5th Street.  Use what you have learned about your opponents style "
      "of play to determine whether or not to call with this hand.  If you still feel that you have the best "
      "hand, then you should Raise.",
  };
  // With an empty tail, "You hit 4 of a Kind on 5th Street!  " followed by max_money is the whole
  // text.
  AddHits(texts, {"4 of a Kind"}, " on 5th Street!  " + max_money, "");
  AddHits(texts, {"a Full House", "3 of a Kind"}, " on 5th Street!  " + re_raises, "");
  AddStraightHits(texts, " on 5th Street!  " + high_straight, "");
  AddHits(texts, {"Two Pair"}, " on 5th Street!  Bet or Call.  If someone Raises, be mindful of what ",
          kTailHighHand);
  // Unlike on the turn, the river pair hit advises calling instead of reusing check_and_raise.
  AddHits(
      texts, {"a Pair"},
      " on 5th Street.  Call if you think this hand is good enough to win.  If someone Raises, be mindful of "
      "what ",
      kTailHighHand);
  return texts;
}

}  // namespace

// Only the four betting streets have names; kNone, and any value outside the enumerators, leaves
// the switch and gets "no street". With no default case, compilers that check switch coverage can
// warn when a Street enumerator is added without a case.
const char* StreetName(Street street) {
  switch (street) {
    case Street::kPreFlop:
      return "pre-flop";
    case Street::kFlop:
      return "flop";
    case Street::kTurn:
      return "turn";
    case Street::kRiver:
      return "river";
    case Street::kNone:
      break;
  }
  return "no street";
}

// Returns true only for an exact, whole-string match in the set for street; a text from another
// street, or one differing by a single space, returns false.
bool IsAdviceOf(Street street, const std::string& advice) {
  // Built once, on the first call, under the language's thread-safe initialization of function
  // statics, so the string assembly above runs a single time. Position i holds the set for the
  // Street whose underlying value is i, and street must have a value from 0 to 4. The leading
  // empty set makes whichever Street has value 0 match nothing.
  static const std::array<Texts, 5> kByStreet = {Texts{}, PreFlopTexts(), FlopTexts(), TurnTexts(),
                                                 RiverTexts()};
  // count on an unordered_set is 0 or 1, so this is a membership test that hashes the whole text.
  return kByStreet[static_cast<std::size_t>(street)].count(advice) > 0;
}

}  // namespace tavrin::fuzz
