/*
 * Drives the running program as a player would, clicking cards into the card list, and checks what
 * the hand window shows for the two pocket cards: the class rank, the nickname, the advice, the
 * winning chance for the player count, and which one of eight face pictures is visible. Each
 * fixture test starts a fresh program and passes the start-up window before any card is clicked; a
 * pocket is two card clicks, and Clear or Back takes cards away between cases. Some cases write a
 * hidden field directly to reach inputs the card list cannot give, and later tests pin the order
 * of the writes and what Back keeps.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/cards.h"
#include "preflop/pocket_nicknames.h"
#include "shell/headless_app.h"

namespace tavrin::preflop {
namespace {

using board::CardButton;
using board::kRankTexts;
using board::kSuits;

// Starts the program and passes the start-up window as a player does.
void StartToCardList(shell::HeadlessApp& app) {
  // Choosing Other in the combo and then pressing Command1 leaves the card list ready for clicks;
  // each step is asserted so a failed start is reported at that step.
  app.Start();
  ASSERT_TRUE(app.Choose("frmDemo", "cmbPokerClick", "Other"));
  ASSERT_TRUE(app.Click("frmDemo", "Command1"));
}

// The program as a player drives it, from the start.
class PreFlopScenario : public ::testing::Test {
 protected:
  void SetUp() override { StartToCardList(app_); }

  void Enter(const std::string& rank, const std::string& suit) {
    // A click that the card list refuses, or a button that cannot be found, fails here with the
    // card named.
    ASSERT_TRUE(app_.Click("frmCards", CardButton(rank, suit))) << rank << " of " << suit;
  }
  void EnterPocket(const std::string& rank1, const std::string& suit1, const std::string& rank2,
                   const std::string& suit2) {
    // The first click is Pocket1 and the second Pocket2, so the order of the arguments is the card
    // order the program sees.
    Enter(rank1, suit1);
    Enter(rank2, suit2);
  }
  // Back takes away the last card entered and Clear the whole hand; both are buttons of the hand
  // window, not the card list.
  void Back() { ASSERT_TRUE(app_.Click("frmHand", "cmdBack")); }
  void Clear() { ASSERT_TRUE(app_.Click("frmHand", "cmdClear")); }
  void ChoosePlayers(const std::string& count) {
    // Goes through the card list combo, so only the counts it offers can be chosen.
    ASSERT_TRUE(app_.Choose("frmCards", "cmbNoPlayers", count));
  }
  // Counts the card list never offers reach the hidden copy only this way.
  void SetPlayerCountField(const std::string& text) {
    // The text is written as given, unchecked, so values such as "0", "ten" or "2x" can be tried.
    app_.app().Field("frmHand", "cmbPreFlopOp").SetText(text);
  }

  const std::string& Hand(const std::string& field) const { return app_.Text("frmHand", field); }
  // Returns the numbers of the visible pictures in rising order; the tests expect at most one.
  std::vector<int> VisibleFaces() const {
    std::vector<int> faces;
    for (int face = 1; face <= 8; ++face) {
      if (app_.Visible("frmCards", "imgFace" + std::to_string(face))) faces.push_back(face);
    }
    return faces;
  }

  shell::HeadlessApp app_;
};

// Rank and suit as the texts the card buttons take; this local type stands apart from the board's
// card.
struct Card {
  std::string rank;
  std::string suit;
};

TEST_F(PreFlopScenario, EveryOrderedPocketShowsItsClassRankWhateverTheOrder) {
  // Class key: the two rank indexes, higher first, and suited for two ranks.
  std::map<std::tuple<int, int, bool>, std::string> rank_of_class;
  std::map<std::string, std::string> nickname_of_cards;
  // Both loops cover all 52 cards and skip the same card twice, so 2652 ordered pockets are
  // entered. An index is 4 × rank index + suit index: card 9 is rank index 2, the queen, with the
  // second suit.
  for (int first = 0; first < 52; ++first) {
    for (int second = 0; second < 52; ++second) {
      if (first == second) continue;
      const int rank1 = first / 4, rank2 = second / 4;
      const std::string suit1(kSuits[first % 4]), suit2(kSuits[second % 4]);
      EnterPocket(std::string(kRankTexts[rank1]), suit1, std::string(kRankTexts[rank2]), suit2);
      // Both orders of one class give one key: K♥ then A♥ and A♥ then K♥ both key (0, 1, true). A
      // pair is never suited, so all six pairings of two aces share (0, 0, false).
      const auto key =
          std::make_tuple(std::min(rank1, rank2), std::max(rank1, rank2), rank1 != rank2 && suit1 == suit2);
      // The first pocket of a class stores its rank; emplace leaves an existing entry untouched,
      // so each later pocket of the class is held to that first rank.
      const auto [known, inserted] = rank_of_class.emplace(key, Hand("txtPocketRank"));
      EXPECT_EQ(Hand("txtPocketRank"), known->second) << first << " then " << second;
      // The nickname does not depend on which card came first.
      const std::string cards =
          std::to_string(std::min(first, second)) + "," + std::to_string(std::max(first, second));
      // Keyed by the unordered card indexes, so A♠K♥ and K♥A♠ must show the same nickname; unlike
      // the rank key, the exact suits are part of this key.
      const auto [named, fresh] = nickname_of_cards.emplace(cards, Hand("lblPocketDesc"));
      EXPECT_EQ(Hand("lblPocketDesc"), named->second) << first << " then " << second;
      // Every pocket must produce some advice and some odds at the default player count.
      EXPECT_FALSE(Hand("txtAdvice").empty());
      EXPECT_FALSE(Hand("txtBetOdds").empty());
      // Clear empties the hand so the next two clicks make a new pocket.
      Clear();
    }
  }
  // 13 pairs, 78 suited and 78 offsuit classes make 169.
  ASSERT_EQ(rank_of_class.size(), 169u);
  std::set<std::string> ranks;
  for (const auto& [hand, rank] : rank_of_class) ranks.insert(rank);
  std::set<std::string> expected;
  // Ranks are compared as text, so the 169 classes must use each of "1" to "169" once, with no gap
  // and no repeat.
  for (int rank = 1; rank <= 169; ++rank) expected.insert(std::to_string(rank));
  EXPECT_EQ(ranks, expected);
}

TEST_F(PreFlopScenario, ShowsTheClassRank) {
  struct Case {
    Card first, second;
    std::string rank;
  };
  // Each class is tried in both orders where it appears twice and must give one rank; 7♣2♣ ranks
  // 120 against 169 for 7-2 offsuit, and pairs sit among the two-rank classes, with 2-2 at 51.
  const Case cases[] = {
      {{"K", "Spade"}, {"A", "Spade"}, "4"},     {{"A", "Heart"}, {"K", "Club"}, "11"},
      {{"K", "Club"}, {"A", "Heart"}, "11"},     {{"A", "Heart"}, {"7", "Club"}, "102"},
      {{"7", "Heart"}, {"A", "Club"}, "102"},    {{"7", "Heart"}, {"2", "Club"}, "169"},
      {{"2", "Heart"}, {"7", "Club"}, "169"},    {{"7", "Club"}, {"2", "Club"}, "120"},
      {{"2", "Spade"}, {"2", "Heart"}, "51"},    {{"3", "Spade"}, {"3", "Heart"}, "52"},
      {{"10", "Spade"}, {"10", "Club"}, "10"},   {{"A", "Spade"}, {"A", "Diamond"}, "1"},
      {{"10", "Spade"}, {"9", "Heart"}, "73"},   {{"9", "Spade"}, {"A", "Heart"}, "76"},
      {{"3", "Spade"}, {"2", "Diamond"}, "159"}, {{"8", "Heart"}, {"2", "Spade"}, "168"},
      {{"J", "Heart"}, {"10", "Heart"}, "16"},   {{"4", "Club"}, {"3", "Club"}, "84"},
  };
  for (const Case& c : cases) {
    EnterPocket(c.first.rank, c.first.suit, c.second.rank, c.second.suit);
    EXPECT_EQ(Hand("txtPocketRank"), c.rank) << c.first.rank << c.first.suit << " " << c.second.rank;
    Clear();
  }
}

// Most classes give one advice whatever the order and suits, but K-J, Q-10 and 10-9 offsuit give
// different advice by which card came first; the suited form of each gives one text in both
// orders.
TEST_F(PreFlopScenario, ShowsTheAdviceOfTheClassAndForThreeClassesOfTheCardOrder) {
  struct Case {
    std::string rank1, suit1, rank2, suit2;
    std::string advice;
  };
  const Case cases[] = {
      {"A", "Spade", "A", "Heart",
       "Raise and Re-Raise! Be the one to put in the last raise before the flop!  You don't "
       "want someone lucking out with draw cards when you have this hand."},
      {"K", "Spade", "K", "Heart",
       "Raise if you are in early to mid position.  If you are in late position and there are "
       "several players in the hand, just call.  Your strength will be disguised if another "
       "King is flopped."},
      {"Q", "Club", "Q", "Diamond",
       "Raise if you are in early to mid position.  If you are in late position and there are "
       "several players in the hand, just call.  Possibility of an Ace or King on the flop is "
       "31.1%."},
      {"A", "Heart", "K", "Heart",
       "Try to get as many players and raises as possible in the pot. You have a 50% chance of "
       "flopping an Ace, King, Straight, Straight draw, Flush, or 4 Card Flush draw."},
      {"J", "Spade", "J", "Club",
       "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, "
       "just call. The possibility of Over Cards on the flop is 47%. If you are in late "
       "position, and only blinds are in, Raise."},
      {"Q", "Diamond", "A", "Diamond",
       "Raise if you are in early to mid position.  If you are in late position and there are "
       "several players in the hand, just call.  You have a great starting hand with many "
       "possible outs, but do not want to get caught by AK."},
      {"K", "Club", "Q", "Club",
       "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, "
       "just call. 1 out of 3 times you make a flush with this hand, the Ace of your suit will "
       "be on the board."},
      {"A", "Spade", "J", "Spade",
       "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, "
       "just call. If you are in late position, and only blinds are in, Raise."},
      {"J", "Heart", "K", "Heart",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call.  Play is if they weren't suited until you see the flop."},
      {"K", "Heart", "J", "Heart",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call.  Play is if they weren't suited until you see the flop."},
      {"10", "Spade", "10", "Heart",
       "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, "
       "just call. The possibility of Over Cards on the flop is 57%. If you are in late "
       "position, and only blinds are in, Raise."},
      {"K", "Spade", "A", "Heart",
       "Raise if you are first after the Big Blind to enter the pot.  If you are Re-Raised, "
       "just call. If you are in late position, and only blinds are in, Raise.  Keep in mind "
       "that you won't flop an A or K about 75% of the time.  If there are 3 or 4 raises with "
       "several players, there is a great possibility for pocket Aces or Kings on the board."},
      {"A", "Club", "10", "Club",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call."},
      {"Q", "Spade", "A", "Diamond",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call."},
      {"J", "Spade", "Q", "Spade",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call.  These hands do best when played against a large field or "
       "against a single player.  If you make the straight it will likely be the nut straight "
       "and you want a lot of players in this circumstance.  If you only flop top pair, you "
       "have a better chance of winning the hand against a single player."},
      {"10", "Heart", "J", "Heart",
       "See the flop unless you have to call 3 or 4 bets cold.  If you call 2 bets and a player "
       "behind you Re-Raises, call.  These hands do best when played against a large field or "
       "against a single player.  If you make the straight it will likely be the nut straight "
       "and you want a lot of players in this circumstance.  If you only flop top pair, you "
       "have a better chance of winning the hand against a single player."},
      {"K", "Diamond", "10", "Diamond",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call.  Play as if these cards weren't suited until you see "
       "the flop."},
      {"Q", "Heart", "10", "Heart",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call.  These hands do best when played against a large "
       "field or against a single player.  If you make the straight it will likely be the nut "
       "straight and you want a lot of players in this circumstance.  If you only flop top "
       "pair, you have a better chance of winning the hand against a single player."},
      {"10", "Heart", "Q", "Heart",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call.  These hands do best when played against a large "
       "field or against a single player.  If you make the straight it will likely be the nut "
       "straight and you want a lot of players in this circumstance.  If you only flop top "
       "pair, you have a better chance of winning the hand against a single player."},
      {"9", "Spade", "9", "Club",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call.  Possibility of Over Cards on the flop is 68%."},
      {"A", "Heart", "6", "Heart",
       "Play only if you can see the flop for one bet.  Play is if these cards weren't suited "
       "until you see the flop.  You will end up without the flush 95% of the time and even if "
       "you flop an Ace, your kicker is no good without 2 pair."},
      {"9", "Spade", "10", "Spade",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call."},
      {"10", "Spade", "9", "Spade",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call."},
      {"8", "Club", "8", "Diamond",
       "Play only if you can see the flop for one bet.  Don't call 2 or more bets cold, but if "
       "a player behind you Raises, call.  Possibility of Over Cards on the flop is 77%."},
      {"K", "Spade", "9", "Spade", "Fold, I know its tough, but you can do it."},
      {"9", "Spade", "10", "Heart", "Fold, I know its tough, but you can do it."},
      {"10", "Spade", "9", "Heart", "Fold, don't chance your money away with these cards."},
      {"Q", "Spade", "9", "Spade", "Fold, don't chance your money away with these cards."},
      {"A", "Diamond", "2", "Diamond",
       "Play only if you can see the flop for one bet.  Play is if these cards weren't suited "
       "until you see the flop.  You have a small draw at the baby straight or a flush, but "
       "your kicker is no good without two pair if an Ace comes on the flop."},
      {"7", "Spade", "7", "Heart",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 84%."},
      {"K", "Spade", "J", "Heart",
       "If you have been playing tight the whole game, this may be a good chance to mix things "
       "up a little bit and raise to steal blinds.  Otherwise, Fold."},
      {"J", "Spade", "K", "Heart",
       "Play only if you can see the flop for one bet.  You would rather pair the Jack with "
       "this hand because JJ with K kicker is better than KK with J kicker."},
      {"Q", "Spade", "10", "Heart",
       "If you have been playing tight the whole game, this may be a good chance to mix things "
       "up a little bit and raise to steal blinds.  Otherwise, Fold."},
      {"10", "Spade", "Q", "Heart", "Play only if you can see the flop for one bet."},
      {"5", "Spade", "A", "Club",
       "If you have been playing tight the whole game, this may be a good chance to mix things "
       "up a little bit and raise to steal blinds.  Otherwise, Fold."},
      {"6", "Spade", "6", "Club",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 90%."},
      {"A", "Spade", "10", "Heart",
       "Play only if you can see the flop for one bet. This is best played against very few "
       "opponents."},
      {"5", "Diamond", "5", "Heart",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 95%."},
      {"4", "Spade", "4", "Club",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 98%.  Don't be afraid to fold this small pocket pair if it is raised before the "
       "flop and you respect the raiser.  If you are confident in your ability to read your "
       "opponent, you can raise to try and steal blinds in late positions."},
      {"3", "Spade", "3", "Heart",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 100%.  Don't be afraid to fold this small pocket pair if it is raised before "
       "the flop and you respect the raiser.  If you are confident in your ability to read your "
       "opponent, you can raise to try and steal blinds in late positions."},
      {"2", "Spade", "2", "Heart",
       "Play only if you can see the flop for one bet.  The Possiblity of Over Cards on the "
       "flop is 100%.  Don't be afraid to fold this small pocket pair if it is raised before "
       "the flop and you respect the raiser.  If you are confident in your ability to read your "
       "opponent, you can raise to try and steal blinds in late positions."},
      {"7", "Heart", "2", "Club", "You've just been dealt the worst hand possible, Please Fold."},
      {"2", "Heart", "7", "Club", "You've just been dealt the worst hand possible, Please Fold."},
      {"7", "Club", "2", "Club", "Fold, don't chance your money away with these cards."},
  };
  // The same cases run at ten and at two players and expect the same text, so the advice does not
  // follow the count.
  for (const std::string count : {"10", "2"}) {
    ChoosePlayers(count);
    for (const Case& c : cases) {
      EnterPocket(c.rank1, c.suit1, c.rank2, c.suit2);
      EXPECT_EQ(Hand("txtAdvice"), c.advice) << c.rank1 << c.suit1 << " " << c.rank2 << c.suit2;
      Clear();
    }
  }
}

// A nickname can depend on the exact suits, not just the class, yet never on the card order.
TEST_F(PreFlopScenario, ShowsTheNicknameInBothCardOrdersWhenItsSuitsFit) {
  struct Case {
    Card first, second;
    std::string nickname;
  };
  const Case given[] = {
      {{"A", "Spade"}, {"A", "Diamond"}, "Eyes of Texas"},
      {{"A", "Club"}, {"K", "Heart"}, "Big Slick"},
      {{"A", "Club"}, {"Q", "Club"}, "AquaMan"},
      {{"A", "Spade"}, {"J", "Heart"}, "Ajax"},
      {{"A", "Heart"}, {"8", "Club"}, "Dead Man's Hand"},
      {{"A", "Heart"}, {"3", "Diamond"}, "Baskin Robbins"},
      {{"K", "Heart"}, {"Q", "Heart"}, "Marriage"},
      {{"K", "Club"}, {"J", "Club"}, "Kojack"},
      {{"K", "Club"}, {"10", "Spade"}, "Katie"},
      {{"K", "Spade"}, {"9", "Heart"}, "Canine"},
      {{"K", "Spade"}, {"8", "Club"}, "Kokomo"},
      {{"K", "Spade"}, {"7", "Club"}, "Columbia River"},
      {{"K", "Diamond"}, {"3", "Club"}, "King Crab"},
      {{"Q", "Spade"}, {"J", "Club"}, "Maverick"},
      {{"Q", "Spade"}, {"10", "Club"}, "Quint"},
      {{"Q", "Heart"}, {"9", "Heart"}, "Quinine"},
      {{"Q", "Spade"}, {"7", "Club"}, "Computer Hand"},
      {{"Q", "Spade"}, {"3", "Club"}, "San Francisco Busboy"},
      {{"J", "Spade"}, {"5", "Club"}, "Motown"},
      {{"10", "Spade"}, {"5", "Club"}, "Woolworth"},
      {{"9", "Spade"}, {"8", "Club"}, "Oldsmobile"},
      {{"9", "Diamond"}, {"2", "Club"}, "Montana Banana"},
      {{"8", "Spade"}, {"8", "Heart"}, "Snowmen"},
      {{"8", "Spade"}, {"5", "Club"}, "Finky Dink"},
      {{"7", "Spade"}, {"6", "Club"}, "Trombones"},
      {{"7", "Spade"}, {"5", "Club"}, "Heinz 57"},
      {{"7", "Spade"}, {"2", "Club"}, "Beer Hand"},
      {{"6", "Spade"}, {"3", "Club"}, "Blocky"},
      {{"4", "Spade"}, {"4", "Club"}, "Darth Vader"},
      {{"4", "Diamond"}, {"2", "Club"}, "Lumberman's Hand"},
      {{"3", "Spade"}, {"3", "Club"}, "Crabs"},
      {{"6", "Diamond"}, {"5", "Diamond"}, "Sixto Fennimore"},
      {{"K", "Heart"}, {"Q", "Club"}, ""},
      {{"K", "Spade"}, {"Q", "Spade"}, ""},
      {{"6", "Spade"}, {"5", "Heart"}, ""},
      {{"4", "Spade"}, {"4", "Heart"}, ""},
      {{"4", "Diamond"}, {"4", "Club"}, ""},
      {{"4", "Heart"}, {"4", "Diamond"}, ""},
      {{"A", "Spade"}, {"9", "Club"}, ""},
      {{"7", "Heart"}, {"4", "Heart"}, ""},
  };
  // Each case is entered in both orders. An empty nickname marks suits that do not fit: K-Q shows
  // Marriage for K♥Q♥ but nothing for K♠Q♠ or K♥Q♣, and 4-4 shows Darth Vader for 4♠4♣ but nothing
  // for the other three pairings tried.
  for (const Case& c : given) {
    EnterPocket(c.first.rank, c.first.suit, c.second.rank, c.second.suit);
    EXPECT_EQ(Hand("lblPocketDesc"), c.nickname) << c.first.rank << c.first.suit << " " << c.second.rank;
    Clear();
    EnterPocket(c.second.rank, c.second.suit, c.first.rank, c.first.suit);
    EXPECT_EQ(Hand("lblPocketDesc"), c.nickname) << c.second.rank << c.second.suit << " " << c.first.rank;
    Clear();
  }
}

TEST_F(PreFlopScenario, EveryNicknameOfTheTableShowsInBothCardOrders) {
  // The table holds 44 nicknames, and none may be empty.
  ASSERT_EQ(PocketNicknameTable().size(), 44u);
  for (const PocketNickname& entry : PocketNicknameTable()) {
    EXPECT_FALSE(entry.nickname.empty());
    // Suits that meet every condition: hearts unless a pair, spade and club for a pair.
    const bool pair = entry.first == entry.second;
    const Card first{std::string(entry.first), pair ? "Spade" : "Heart"};
    const Card second{std::string(entry.second), pair ? "Club" : "Heart"};
    // Each entry is entered as first then second, and then reversed.
    for (const auto& [one, two] : {std::pair{first, second}, std::pair{second, first}}) {
      EnterPocket(one.rank, one.suit, two.rank, two.suit);
      EXPECT_EQ(Hand("lblPocketDesc"), entry.nickname) << one.rank << " then " << two.rank;
      Clear();
    }
  }
}

// The picture is chosen from the rank text alone, band by band.
TEST_F(PreFlopScenario, FaceBandShowsThePictureOfTheRanksBand) {
  // The boundary ranks of each band: 1–6 show picture 1, 7–11 picture 2, 12–18 picture 3, 19–27
  // picture 4, 28–42 picture 5, 43–52 picture 6, 53–158 picture 7, 159–169 picture 8. Any text
  // that is not such a number in plain form, such as "", "0", "07", " 7", "+7" or "1000", also
  // shows picture 8.
  const std::pair<std::string, int> cases[] = {
      {"1", 1},   {"6", 1},   {"7", 2},   {"11", 2},  {"12", 3}, {"18", 3},   {"19", 4},
      {"27", 4},  {"28", 5},  {"42", 5},  {"43", 6},  {"52", 6}, {"53", 7},   {"149", 7},
      {"150", 7}, {"158", 7}, {"159", 8}, {"169", 8}, {"", 8},   {"0", 8},    {"-1", 8},
      {"07", 8},  {" 7", 8},  {"7 ", 8},  {"+7", 8},  {"x", 8},  {"1000", 8}, {"99999", 8},
  };
  for (const auto& [rank, face] : cases) {
    // A fresh program per case, so no picture left from the previous rank can pass the check; the
    // fixture's own program goes unused here.
    shell::HeadlessApp app;
    StartToCardList(app);
    // Only the rank field is written and no card is clicked, so the picture must follow that
    // field's text by itself.
    app.app().Field("frmHand", "txtPocketRank").SetText(rank);
    // Exactly one picture is visible: the one of the band, and none of the other seven.
    for (int picture = 1; picture <= 8; ++picture) {
      EXPECT_EQ(app.Visible("frmCards", "imgFace" + std::to_string(picture)), picture == face)
          << "rank '" << rank << "', picture " << picture;
    }
  }
}

TEST_F(PreFlopScenario, TheSecondPocketCardShowsTheFaceOfItsRank) {
  EnterPocket("A", "Spade", "A", "Heart");
  // A-A is rank 1, band 1; 7-2 offsuit is rank 169, band 8.
  EXPECT_EQ(VisibleFaces(), std::vector<int>{1});
  Clear();
  EnterPocket("7", "Spade", "2", "Heart");
  EXPECT_EQ(VisibleFaces(), std::vector<int>{8});
}

TEST_F(PreFlopScenario, OddsFollowThePlayerCountAndAreEmptyOutsideTwoToTen) {
  // "2" gives 85.3%, the heads-up cell of aces, "10" gives 31.1% and "6" the fifth column, 49.2%.
  // Any text that is not a whole number from 2 to 10 leaves the odds empty.
  const std::pair<std::string, std::string> cases[] = {
      {"2", "85.3%"}, {"10", "31.1%"}, {"6", "49.2%"}, {"0", ""},  {"1", ""},     {"11", ""},
      {"-1", ""},     {"", ""},        {"ten", ""},    {"2x", ""}, {"99999", ""},
  };
  for (const auto& [count, odds] : cases) {
    // The count is written before the pocket, since the odds are read when the second card
    // arrives.
    SetPlayerCountField(count);
    EnterPocket("A", "Spade", "A", "Heart");
    EXPECT_EQ(Hand("txtBetOdds"), odds) << "count '" << count << "'";
    // An unusable count empties only the odds; the rank and the advice are still written.
    EXPECT_EQ(Hand("txtPocketRank"), "1");
    EXPECT_EQ(Hand("txtAdvice").substr(0, 19), "Raise and Re-Raise!");
    Clear();
  }
}

TEST_F(PreFlopScenario, OddsOfTheCardOrderCells) {
  struct Case {
    std::string count;
    Card first, second;
    std::string odds;
  };
  // The first three pairs of cases are card order cells of the odds table, where the order picks
  // the cell's value or spelling. The rest show cells without a decimal ("43%", "67%") passed
  // through as written, the lowest cell 4.8%, and 3-2 offsuit heads-up.
  const Case cases[] = {
      {"2", {"Q", "Spade"}, {"6", "Heart"}, "51.5%"}, {"2", {"6", "Heart"}, {"Q", "Spade"}, "51.1%"},
      {"7", {"A", "Club"}, {"J", "Heart"}, "21%"},    {"7", {"J", "Heart"}, {"A", "Club"}, "21.0%"},
      {"10", {"10", "Club"}, {"3", "Heart"}, "6.0%"}, {"10", {"3", "Heart"}, {"10", "Club"}, "6.0%"},
      {"6", {"K", "Club"}, {"K", "Heart"}, "43%"},    {"10", {"7", "Club"}, {"2", "Heart"}, "4.8%"},
      {"2", {"3", "Club"}, {"2", "Heart"}, "31.2%"},  {"2", {"A", "Heart"}, {"K", "Heart"}, "67%"},
  };
  for (const Case& c : cases) {
    ChoosePlayers(c.count);
    EnterPocket(c.first.rank, c.first.suit, c.second.rank, c.second.suit);
    EXPECT_EQ(Hand("txtBetOdds"), c.odds) << c.first.rank << " then " << c.second.rank << " at " << c.count;
    Clear();
  }
}

TEST_F(PreFlopScenario, APlayerCountChosenLaterWaitsForTheSecondCardAgain) {
  // With no count chosen, A♠K♠ shows 20.7%, the ten-player cell of A-K suited.
  EnterPocket("A", "Spade", "K", "Spade");
  EXPECT_EQ(Hand("txtBetOdds"), "20.7%");
  // Choosing 2 changes the hidden copy at once but leaves the shown odds and rank as they were.
  ChoosePlayers("2");
  EXPECT_EQ(Hand("cmbPreFlopOp"), "2");
  EXPECT_EQ(Hand("txtBetOdds"), "20.7%");
  EXPECT_EQ(Hand("txtPocketRank"), "4");
  // Only entering the second card again reads the new count: Back and K♠ once more give the
  // heads-up 67%.
  Back();
  Enter("K", "Spade");
  EXPECT_EQ(Hand("txtBetOdds"), "67%");
}

TEST_F(PreFlopScenario, WritesInOrderRankCodeNicknameRankFaceAdviceOdds) {
  std::vector<std::string> writes;
  // Records a control's name on each notification but folds a run of the same control into one
  // entry, so several writes to one field in a row count once.
  auto record = [&writes](const forms::Control& control) {
    if (writes.empty() || writes.back() != control.name()) writes.push_back(control.name());
  };
  for (const char* field : {"txtPocket2Rank", "lblPocketDesc", "txtPocketRank", "txtAdvice", "txtBetOdds"}) {
    app_.app().Field("frmHand", field).AddObserver(record);
  }
  for (int face = 1; face <= 8; ++face)
    app_.app().Field("frmCards", "imgFace" + std::to_string(face)).AddObserver(record);
  EnterPocket("A", "Spade", "K", "Heart");
  // A-K offsuit ranks 11, in band 7–11, so imgFace2 comes between the rank and the advice, and
  // none of the other seven pictures may report a write.
  const std::vector<std::string> expected = {"txtPocket2Rank", "lblPocketDesc", "txtPocketRank",
                                             "imgFace2",       "txtAdvice",     "txtBetOdds"};
  EXPECT_EQ(writes, expected);
}

TEST_F(PreFlopScenario, BackOfTheSecondCardEmptiesTheStreetButKeepsTheRank) {
  EnterPocket("A", "Spade", "K", "Spade");
  // Back removes the second card: nickname, odds, advice and picture empty, but the rank of A-K
  // suited, 4, stays.
  Back();
  EXPECT_EQ(Hand("lblPocketDesc"), "");
  EXPECT_EQ(Hand("txtBetOdds"), "");
  EXPECT_EQ(Hand("txtAdvice"), "");
  EXPECT_EQ(Hand("txtPocketRank"), "4");
  EXPECT_TRUE(VisibleFaces().empty());
  // A second card of the same rank shows the picture again.
  Enter("K", "Heart");
  // K♥ makes A-K offsuit, rank 11, band 2.
  EXPECT_EQ(Hand("txtPocketRank"), "11");
  EXPECT_EQ(VisibleFaces(), std::vector<int>{2});
  Back();
  // Back and K♠ bring back A-K suited: rank 4, picture 1 and the nickname Big Slick.
  Enter("K", "Spade");
  EXPECT_EQ(Hand("txtPocketRank"), "4");
  EXPECT_EQ(VisibleFaces(), std::vector<int>{1});
  EXPECT_EQ(Hand("lblPocketDesc"), "Big Slick");
  // Backing out of both cards hides the picture and empties the nickname, while the rank field
  // still keeps 4.
  Back();
  Back();
  EXPECT_TRUE(VisibleFaces().empty());
  EXPECT_EQ(Hand("txtPocketRank"), "4");
  EXPECT_EQ(Hand("lblPocketDesc"), "");
}

TEST_F(PreFlopScenario, BackThenANewSecondCardShowsOnlyTheNewBand) {
  EnterPocket("10", "Spade", "10", "Club");
  // A pair of tens ranks 10, in band 7–11.
  EXPECT_EQ(VisibleFaces(), std::vector<int>{2});
  Back();
  // A new second card replaces it: 10-8 offsuit ranks 100, so picture 7 shows alone and picture 2
  // is hidden.
  Enter("8", "Diamond");
  EXPECT_EQ(Hand("txtPocketRank"), "100");
  EXPECT_EQ(VisibleFaces(), std::vector<int>{7});
}

TEST_F(PreFlopScenario, ClearEmptiesEveryPreFlopField) {
  EnterPocket("A", "Heart", "K", "Club");
  Clear();
  // The second card's rank field empties with the rest, not just the shown texts.
  for (const char* field : {"lblPocketDesc", "txtPocketRank", "txtAdvice", "txtBetOdds", "txtPocket2Rank"}) {
    EXPECT_EQ(Hand(field), "") << field;
  }
  EXPECT_TRUE(VisibleFaces().empty());
}

TEST_F(PreFlopScenario, TheNicknameOddsAndRankStayThroughTheFlopAndItsBack) {
  // Three flop cards and then three Backs take the flop away again and leave the pocket.
  EnterPocket("A", "Heart", "K", "Club");
  Enter("2", "Spade");
  Enter("7", "Diamond");
  Enter("9", "Club");
  Back();
  Back();
  Back();
  // The pocket's nickname, rank 11 and 17.2%, the ten-player cell of A-K offsuit, survive the flop
  // and its Backs, as does picture 2; only the advice is left empty.
  EXPECT_EQ(Hand("lblPocketDesc"), "Big Slick");
  EXPECT_EQ(Hand("txtPocketRank"), "11");
  EXPECT_EQ(Hand("txtBetOdds"), "17.2%");
  EXPECT_EQ(Hand("txtAdvice"), "");
  EXPECT_EQ(VisibleFaces(), std::vector<int>{2});
}

}  // namespace
}  // namespace tavrin::preflop
