#pragma once

#include <array>
#include <string_view>

// Texts that the flop writes and the turn and river read back. Writer and
// reader use these constants, so the two never drift apart by a blank.
namespace tavrin::flop {

// Beginnings of a flop advice that the turn recognises by taking exactly that
// many characters of it.
inline constexpr std::string_view kFullHousePrefix = "You just flopped a Full House";
inline constexpr std::string_view kPairPrefix = "You just flopped a Pair";
inline constexpr std::string_view kTopPairPrefix = "You just flopped Top Pair";

// A pocket pair on a paired flop; the turn compares the whole text.
inline constexpr std::string_view kPocketPairTwoPairText =
    "You just flopped Two Pair.  Call or Raise if you think you have the best hand.  "
    "You have about a 16.5% chance of catching a Full House.";

// The answers to two pair made with both pocket cards, numbered as the two
// pair advisor numbers them.
inline constexpr std::string_view kTwoPairAnswer1 =
    "You just flopped the High Card Two Pair with many good draws.  Raise and Re-Raise.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card or a Straight draw on the turn.";
inline constexpr std::string_view kTwoPairAnswer2 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card or a Straight draw on the turn.";
inline constexpr std::string_view kTwoPairAnswer3 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  "
    "You have about a 16.5% chance of catching a Kind or a Full House.  Your Outs "
    "could increase with a suited card on the turn.";
inline constexpr std::string_view kTwoPairAnswer4 =
    "You just flopped the High Card Two Pair with many good draws.  Raise.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card on the turn.";
inline constexpr std::string_view kTwoPairAnswer5 =
    "You just flopped the High Card Two Pair with good draws.  Raise.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card on the turn.";
inline constexpr std::string_view kTwoPairAnswer6 =
    "You just flopped the High Card Two Pair with good draws.  Raise and if you are Re-Raised, call.  "
    "You have about a 16.5% chance of catching a Full House.";
inline constexpr std::string_view kTwoPairAnswer7 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card or a Straight draw on the turn.";
inline constexpr std::string_view kTwoPairAnswer8 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  "
    "You have about a 16.5% chance of catching a Full House.  Your Outs "
    "could increase with a suited card.";
inline constexpr std::string_view kTwoPairAnswer9 =
    "You just flopped Two Pair with many good draws.  Call since you don't have the Top Two Pair.  "
    "You have about a 16.5% chance of catching a Full House.";

// The two pair answers after which the turn looks for the backdoor draws;
// answers 4, 6 and 9 are not among them.
inline constexpr std::array<std::string_view, 6> kTwoPairFlopTexts = {
    kTwoPairAnswer1, kTwoPairAnswer2, kTwoPairAnswer3, kTwoPairAnswer5, kTwoPairAnswer7, kTwoPairAnswer8};

// Labels of the out entries: what a card of the out's rank makes. The later
// streets test the rank-out labels by equality and splice the straight-out
// labels into their hit advice.
inline constexpr std::string_view kLabelFourOfAKind = "4 of a Kind";
inline constexpr std::string_view kLabelFullHouse = "a Full House";
inline constexpr std::string_view kLabelThreeOfAKind = "3 of a Kind";
inline constexpr std::string_view kLabelTwoPair = "Two Pair";
inline constexpr std::string_view kLabelPair = "a Pair";
inline constexpr std::string_view kLabelStraight = "a Straight";
inline constexpr std::string_view kLabelBabyStraight = "a Baby Straight";
inline constexpr std::string_view kLabelHigherStraight = "a Higher Straight";
inline constexpr std::string_view kLabelHigherStraightFlush = "a Higher Straight Flush";
inline constexpr std::string_view kLabelStraightDraw = "a Straight draw";

// Out entries 1 to 4 hold rank texts; 10 and 11 hold rank codes as text, a
// writer with a single straight out using 10.
inline constexpr int kStraightOut = 10;
inline constexpr int kSecondStraightOut = 11;

}  // namespace tavrin::flop
