/*
 * Holds the fixed advice texts of the pre-flop table. kAdviceAssignments in starting_hands.cpp
 * pairs each text with hand classes, and each StartingHandEntry keeps a view of the chosen text,
 * which stays valid because these views point at string literals of static storage. A class
 * missing from that list, or a card order it does not name, gets kFoldDefault. kPutInLastRaise
 * goes only to A-A.
 */
#pragma once

#include <string_view>

namespace tavrin::preflop {

// The pre-flop recommendations, written into txtAdvice when the second pocket
// card is entered. Every blank counts: most sentences are followed by two.
inline constexpr std::string_view kPutInLastRaise =
    "Raise and Re-Raise! Be the one to put in the last raise before the flop!  You don't want "
    "someone lucking out with draw cards when you have this hand.";
// Used only for K-K.
inline constexpr std::string_view kRaiseEarlyKingDisguised =
    "Raise if you are in early to mid position.  If you are in late position and there are several "
    "players in the hand, just call.  Your strength will be disguised if another King is flopped.";
// Used only for Q-Q.
inline constexpr std::string_view kRaiseEarlyAceKingOnFlop =
    "Raise if you are in early to mid position.  If you are in late position and there are several "
    "players in the hand, just call.  Possibility of an Ace or King on the flop is 31.1%.";
// Used only for A-K suited, in either card order.
inline constexpr std::string_view kBuildBigPot =
    "Try to get as many players and raises as possible in the pot. You have a 50% chance of flopping "
    "an Ace, King, Straight, Straight draw, Flush, or 4 Card Flush draw.";
// Used only for J-J.
inline constexpr std::string_view kRaiseFirstOverCards47 =
    "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. "
    "The possibility of Over Cards on the flop is 47%. If you are in late position, and only blinds "
    "are in, Raise.";
// Used only for A-Q suited.
inline constexpr std::string_view kRaiseEarlyGreatStart =
    "Raise if you are in early to mid position.  If you are in late position and there are several "
    "players in the hand, just call.  You have a great starting hand with many possible outs, but do "
    "not want to get caught by AK.";
// Used only for K-Q suited.
inline constexpr std::string_view kRaiseFirstAceOfSuit =
    "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. "
    "1 out of 3 times you make a flush with this hand, the Ace of your suit will be on the board.";
// Used only for A-J suited.
inline constexpr std::string_view kRaiseFirstLatePosition =
    "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. "
    "If you are in late position, and only blinds are in, Raise.";
// Used only for K-J suited.
inline constexpr std::string_view kSeeFlopIgnoreSuit =
    "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind "
    "you Re-Raises, call.  Play is if they weren't suited until you see the flop.";
// Used only for 10-10.
inline constexpr std::string_view kRaiseFirstOverCards57 =
    "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. "
    "The possibility of Over Cards on the flop is 57%. If you are in late position, and only blinds "
    "are in, Raise.";
// Used only for A-K offsuit, whose position in kRanking gives it pocket rank 11.
inline constexpr std::string_view kRaiseFirstMissAceKing =
    "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, just call. "
    "If you are in late position, and only blinds are in, Raise.  Keep in mind that you won't flop "
    "an A or K about 75% of the time.  If there are 3 or 4 raises with several players, there is a "
    "great possibility for pocket Aces or Kings on the board.";
// Shared by A-10 suited and A-Q offsuit.
inline constexpr std::string_view kSeeFlopCallReRaise =
    "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind "
    "you Re-Raises, call.";
// Shared by Q-J suited and J-10 suited.
inline constexpr std::string_view kSeeFlopLargeFieldOrOne =
    "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player behind "
    "you Re-Raises, call.  These hands do best when played against a large field or against a single "
    "player.  If you make the straight it will likely be the nut straight and you want a lot of "
    "players in this circumstance.  If you only flop top pair, you have a better chance of winning "
    "the hand against a single player.";
// Used only for K-10 suited.
inline constexpr std::string_view kOneBetIgnoreSuit =
    "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
    "behind you Raises, call.  Play as if these cards weren't suited until you see the flop.";
// Used only for Q-10 suited. It repeats the closing sentences of kSeeFlopLargeFieldOrOne after a
// one-bet opening, so a change to one text does not reach the other.
inline constexpr std::string_view kOneBetLargeFieldOrOne =
    "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
    "behind you Raises, call.  These hands do best when played against a large field or against a "
    "single player.  If you make the straight it will likely be the nut straight and you want a lot "
    "of players in this circumstance.  If you only flop top pair, you have a better chance of "
    "winning the hand against a single player.";
// Used only for 9-9.
inline constexpr std::string_view kOneBetOverCards68 =
    "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
    "behind you Raises, call.  Possibility of Over Cards on the flop is 68%.";
// Shared by the suited aces A-9 down to A-6; A-5 down to A-2 suited take kOneBetWheelAce instead.
inline constexpr std::string_view kOneBetWeakAceKicker =
    "Play only if you can see the flop for one bet.  Play is if these cards weren't suited until you "
    "see the flop.  You will end up without the flush 95% of the time and even if you flop an Ace, "
    "your kicker is no good without 2 pair.";
// Shared by five classes: K-Q and A-J offsuit, and 10-9, J-9 and 9-8 suited.
inline constexpr std::string_view kOneBetCallRaise =
    "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
    "behind you Raises, call.";
// Used only for 8-8.
inline constexpr std::string_view kOneBetOverCards77 =
    "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if a player "
    "behind you Raises, call.  Possibility of Over Cards on the flop is 77%.";
// Given to K-9 suited, to K-10 and K-9 offsuit, and to the offsuit aces with 8, 7, 6, 4, 3 or 2.
// It goes to 10-9 offsuit only when the 9 is entered first; with the 10 first that hand falls
// through to kFoldDefault.
inline constexpr std::string_view kFoldTough = "Fold, I know its tough, but you can do it.";
// Returned by AdviceOf when no assignment matches, so it covers every class and card order absent
// from kAdviceAssignments, which is most of the 169 classes.
inline constexpr std::string_view kFoldDefault = "Fold, don't chance your money away with these cards.";
// Shared by the suited aces A-5 down to A-2.
inline constexpr std::string_view kOneBetWheelAce =
    "Play only if you can see the flop for one bet.  Play is if these cards weren't suited until you "
    "see the flop.  You have a small draw at the baby straight or a flush, but your kicker is no "
    "good without two pair if an Ace comes on the flop.";
// Used only for 7-7.
inline constexpr std::string_view kOneBetOverCards84 =
    "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 84%.";
// Given to Q-J, J-10, A-9 and A-5 offsuit in either order, and to K-J and Q-10 offsuit only when
// the King or the Queen is entered first.
inline constexpr std::string_view kStealOrFold =
    "If you have been playing tight the whole game, this may be a good chance to mix things up a "
    "little bit and raise to steal blinds.  Otherwise, Fold.";
// Used only for K-J offsuit with the Jack entered first.
inline constexpr std::string_view kOneBetPairLowCard =
    "Play only if you can see the flop for one bet.  You would rather pair the Jack with this hand "
    "because JJ with K kicker is better than KK with J kicker.";
// Used only for 6-6.
inline constexpr std::string_view kOneBetOverCards90 =
    "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 90%.";
// Used only for A-10 offsuit.
inline constexpr std::string_view kOneBetFewOpponents =
    "Play only if you can see the flop for one bet. This is best played against very few opponents.";
// Used only for 5-5.
inline constexpr std::string_view kOneBetOverCards95 =
    "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is 95%.";
// Used only for Q-10 offsuit with the 10 entered first.
inline constexpr std::string_view kOneBetOnly = "Play only if you can see the flop for one bet.";
// Used only for 4-4.
inline constexpr std::string_view kSmallPairOverCards98 =
    "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is "
    "98%.  Don't be afraid to fold this small pocket pair if it is raised before the flop and you "
    "respect the raiser.  If you are confident in your ability to read your opponent, you can raise "
    "to try and steal blinds in late positions.";
// Shared by 2-2 and 3-3.
inline constexpr std::string_view kSmallPairOverCards100 =
    "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the flop is "
    "100%.  Don't be afraid to fold this small pocket pair if it is raised before the flop and you "
    "respect the raiser.  If you are confident in your ability to read your opponent, you can raise "
    "to try and steal blinds in late positions.";
// Used only for 7-2 offsuit, the last class in kRanking, with pocket rank 169.
inline constexpr std::string_view kWorstHandFold =
    "You've just been dealt the worst hand possible, Please Fold.";

}  // namespace tavrin::preflop
