/*
 * Builds the advice texts of the turn and the river from shared pieces during static
 * initialisation. Joined puts its pieces together in order with nothing between them, so every
 * blank must sit inside a piece. The turn's hit texts join "You hit ", a hand label from the
 * flop's handover texts, a street piece and a closing. The river's texts spell out their openings
 * and share only the closings.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "flop/handover_texts.h"

// Texts of the turn and the river. The turn writes some of its answers and the
// river compares them whole, so both build them from the pieces here and the
// two never drift apart by a blank.
namespace tavrin::later_streets {

// The result owns its text, so each constant below holds its own copy even when built from views;
// an empty list gives an empty string.
inline std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// Closings shared by the answers of both streets.
inline constexpr std::string_view kTailMaxMoney = "hand as you possibly can.";
// The first piece ends in "to " so that the second, "determine...", follows with a single blank.
inline const std::string kTailHighHand =
    Joined({"hand they could have that would beat you.  If you do not have the High hand, they might.  "
            "Use what you have learned about your opponents style of play to ",
            "determine your betting/calling strategy for this hand."});
// Follows pieces that end in "be mindful that ", as in the flush and straight hits of both
// streets.
inline constexpr std::string_view kTailAggressive =
    "someone else could if they are betting aggressively.  If that appears to be the case, then Call.";

// Ends in a blank, so the label is joined directly after it.
inline constexpr std::string_view kHitOpening = "You hit ";

// Pieces that follow the label of a turn hit.
inline constexpr std::string_view kTurnStraightFlushPiece =
    " Flush on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
// The same wording as the straight flush piece, without the leading " Flush".
inline constexpr std::string_view kTurnFourOfAKindPiece =
    " on 4th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
// Shared by the turn's full house and three of a kind hits; both close with kTailHighHand.
inline constexpr std::string_view kTurnFullHousePiece =
    " on 4th Street!  Raise.  If someone Re-Raises, be mindful of what ";
inline constexpr std::string_view kTurnStraightPiece =
    " on 4th Street!  Raise.  If you do not have the High Straight, be mindful that ";
inline constexpr std::string_view kTurnTwoPairPiece =
    " on 4th Street!  Bet or Call.  If someone Raises, be mindful of what ";
inline constexpr std::string_view kTurnPairPiece =
    " on 4th Street.  Check (Raise if someone bets before you and you think your pair is better).  "
    "If someone Raises, be mindful of what ";
// Carries its whole opening with no label, so the turn's flush hit joins just this and
// kTailAggressive.
inline constexpr std::string_view kTurnFlushHit =
    "You hit a Flush on 4th Street!  Raise.  If you do not have the High Suit card, be mindful that ";

// Pieces that follow the label of a river hit.
inline constexpr std::string_view kRiverFourOfAKindPiece =
    " on 5th Street!  Raise and Re-Raise or Check-Raise.  Get as much money from this ";
// Like the pieces that follow, the turn's wording with 5th Street in place of 4th.
inline constexpr std::string_view kRiverFullHousePiece =
    " on 5th Street!  Raise.  If someone Re-Raises, be mindful of what ";
inline constexpr std::string_view kRiverStraightPiece =
    " on 5th Street!  Raise.  If you do not have the High Straight, be mindful that ";
inline constexpr std::string_view kRiverTwoPairPiece =
    " on 5th Street!  Bet or Call.  If someone Raises, be mindful of what ";
// "be mindful of " and "what " are adjacent literals that the compiler merges, keeping one blank
// between them.
inline constexpr std::string_view kRiverPairPiece =
    " on 5th Street.  Call if you think this hand is good enough to win.  If someone Raises, be mindful of "
    "what ";

// The turn's answer to an open-ended straight draw; it says "flopped" on the
// turn as well.
inline const std::string kTurnDrawText =
    Joined({"You just flopped an Open-Ended Straight draw.  Do not Call more than 2 bets.  You have about a "
            "17.4% chance of ",
            "catching a Straight on the River."});

// Turn answers that the river recognises whole.
inline const std::string kTurnStraightFlushHitText =
    Joined({kHitOpening, flop::kLabelStraight, kTurnStraightFlushPiece, kTailMaxMoney});
// Differs from the straight flush hit only in its label; the piece starting " Flush" makes both
// read as straight flushes.
inline const std::string kTurnBabyStraightFlushHitText =
    Joined({kHitOpening, flop::kLabelBabyStraight, kTurnStraightFlushPiece, kTailMaxMoney});
inline const std::string kTurnFourOfAKindHitText =
    Joined({kHitOpening, flop::kLabelFourOfAKind, kTurnFourOfAKindPiece, kTailMaxMoney});
inline const std::string kTurnFullHouseHitText =
    Joined({kHitOpening, flop::kLabelFullHouse, kTurnFullHousePiece, kTailHighHand});
// Has two pieces and no label, unlike the other turn hits.
inline const std::string kTurnFlushHitText = Joined({kTurnFlushHit, kTailAggressive});
inline const std::string kTurnStraightHitText =
    Joined({kHitOpening, flop::kLabelStraight, kTurnStraightPiece, kTailAggressive});
inline const std::string kTurnBabyStraightHitText =
    Joined({kHitOpening, flop::kLabelBabyStraight, kTurnStraightPiece, kTailAggressive});
inline const std::string kTurnThreeOfAKindHitText =
    Joined({kHitOpening, flop::kLabelThreeOfAKind, kTurnFullHousePiece, kTailHighHand});
inline const std::string kTurnTwoPairHitText =
    Joined({kHitOpening, flop::kLabelTwoPair, kTurnTwoPairPiece, kTailHighHand});
// Spelled out whole, but after its opening it uses the same words as kTurnTwoPairPiece after "on
// 4th Street!  ".
inline const std::string kTurnTwoPairKeptText =
    Joined({"You still have Two Pair.  Bet or Call.  If someone Raises, be mindful of what ", kTailHighHand});

// The turn's answers to the new draws of a flopped two pair.
inline constexpr std::string_view kTurnedBothDrawsText =
    "You turned a Straight draw and a Flush draw on 4th Street.  Raise since you have Two Pair and your outs "
    "increased for the River card.";
// The three two-pair draw answers are plain views and share no piece with each other.
inline constexpr std::string_view kTurnedStraightDrawText =
    "You turned a Straight draw on 4th Street.  Call with your Two pair since your outs increased for the "
    "River card.";
inline constexpr std::string_view kTurnedFlushDrawText =
    "You turned a Flush draw on 4th Street.  Call with your Two Pair since your outs increased for the River "
    "card.";

// The river finders' answers.
inline const std::string kRiverStraightFlushText =
    Joined({"You hit a Straight Flush on 5th Street!  Raise and Re-Raise or Check-Raise.  Get as much money "
            "from this ",
            kTailMaxMoney});
// "money from " and "this " merge at compile time into one literal, so Joined sees two pieces and
// the text reads "money from this hand as you possibly can.".
inline const std::string kRiverBabyStraightFlushText =
    Joined({"You hit a Baby Straight Flush on 5th Street!  Raise and Re-Raise or Check-Raise.  Get as much "
            "money from "
            "this ",
            kTailMaxMoney});
// Spells out its label and street, yet closes like the turn's straight hit with kTailAggressive.
inline const std::string kRiverStraightText = Joined(
    {"You hit a Straight on 5th Street!  Raise.  If you do not have the High Straight, be mindful that ",
     kTailAggressive});
inline const std::string kRiverBabyStraightText = Joined(
    {"You hit a Baby Straight on 5th Street!  Raise.  If you do not have the High Straight, be mindful that ",
     kTailAggressive});

}  // namespace tavrin::later_streets
