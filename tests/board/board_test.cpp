/*
 * Tests the board, meaning the hand window's card slots and the card list of buttons that fills
 * them, driven through a headless application. Most tests start from the card list's first showing
 * and click card buttons in kSevenCards order. They then check slot texts, suits, rank codes, suit
 * pictures, colours and button enablement. Other tests cover rank-code writing, the player-count
 * copy, Back, Clear and a card list closed by the desktop. The Back table builds a fresh
 * application for each case so that cases share no board.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/cards.h"
#include "shell/headless_app.h"

namespace tavrin::board {
namespace {

using shell::HeadlessApp;

// These must equal the names the windows are registered under, since every lookup goes by name.
constexpr const char* kHand = "frmHand";
constexpr const char* kCards = "frmCards";

struct Card {
  const char* rank;
  const char* suit;
};

// Seven cards with a ten in a pocket and on the flop, so that Back has to
// compare the two-character rank text whole.
const Card kSevenCards[] = {{"A", "Spade"}, {"10", "Heart"}, {"7", "Diamond"}, {"2", "Club"},
                            {"10", "Spade"}, {"9", "Spade"}, {"3", "Diamond"}};

// The program as the card list's first showing leaves it: both main windows
// open, the player count "10".
class BoardTest : public ::testing::Test {
 protected:
  // The card list is shown from inside Run, the same way StartProgram opens its first window.
  BoardTest() { ShowCardList(app); }

  static void ShowCardList(HeadlessApp& program) {
    program.app().Run([&program] { program.app().Show(kCards); });
  }

  // Clicks the first count cards of kSevenCards in order, so count must not exceed 7. An ASSERT
  // here returns only from Enter, and the calling test then carries on.
  void Enter(int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(app.Click(kCards, CardButton(kSevenCards[i].rank, kSevenCards[i].suit)));
    }
  }
  forms::Control& Hand(const std::string& control) { return app.app().Field(kHand, control); }
  const std::string& HandText(const std::string& control) { return app.Text(kHand, control); }

  HeadlessApp app;
};

TEST_F(BoardTest, FirstShowingOpensTheHandWindowWithTenPlayers) {
  EXPECT_TRUE(app.IsShown(kHand));
  EXPECT_TRUE(app.IsShown(kCards));
  EXPECT_EQ(app.Text(kCards, "cmbNoPlayers"), "10");
  EXPECT_EQ(HandText("cmbPreFlopOp"), "10");
  for (std::string_view suit : kSuits) {
    for (std::string_view rank : kRankTexts) EXPECT_TRUE(app.Enabled(kCards, CardButton(rank, suit)));
  }
  for (int face = 1; face <= 8; ++face) EXPECT_FALSE(app.Visible(kCards, "imgFace" + std::to_string(face)));
}

// The rank texts map to codes from 201 for 2 up to 213 for the ace; setting a slot's text writes
// the code into the slot's Rank field.
TEST_F(BoardTest, StoreRankCodeWritesOnlyForTheThirteenRankTexts) {
  const std::pair<const char*, const char*> codes[] = {
      {"A", "213"}, {"K", "212"}, {"Q", "211"}, {"J", "210"}, {"10", "209"}, {"9", "208"}, {"8", "207"},
      {"7", "206"}, {"6", "205"}, {"5", "204"}, {"4", "203"}, {"3", "202"}, {"2", "201"}};
  for (const auto& [rank, code] : codes) {
    Hand("txtFlop1").SetText(rank);
    EXPECT_EQ(HandText("txtFlop1Rank"), code) << rank;
  }
  // Leading or trailing spaces, lower case, other letters and partial or wrong numbers all leave
  // "old" in place, so only an exact rank text writes a code.
  for (const char* text : {"", " K", "K ", "k", "T", "1", "0", "11"}) {
    Hand("txtFlop1Rank").SetText("old");
    Hand("txtFlop1").SetText(text);
    EXPECT_EQ(HandText("txtFlop1Rank"), "old") << '"' << text << '"';
  }
}

// After seven clicks each slot holds its card, shows only its suit's picture and has its button
// disabled, and the card list is hidden.
TEST_F(BoardTest, SevenClicksFillTheSlotsInOrderAndHideTheCardListAfterTheRiver) {
  Enter(7);
  for (std::size_t i = 0; i < kSlotOrder.size(); ++i) {
    const std::string_view slot = kSlotOrder[i];
    EXPECT_EQ(HandText(SlotText(slot)), kSevenCards[i].rank) << slot;
    EXPECT_EQ(HandText(SlotSuit(slot)), kSevenCards[i].suit) << slot;
    EXPECT_EQ(HandText(SlotRank(slot)), std::to_string(*RankCodeOf(kSevenCards[i].rank))) << slot;
    for (std::string_view suit : kSuits) {
      EXPECT_EQ(app.Visible(kHand, SlotPicture(slot, suit)), suit == kSevenCards[i].suit) << slot << suit;
    }
    EXPECT_FALSE(app.Enabled(kCards, CardButton(kSevenCards[i].rank, kSevenCards[i].suit)));
  }
  EXPECT_FALSE(app.IsShown(kCards));
}

// The handler records the state at the moment the rank text changes. The suit field, the picture
// and the red colour are already set then, but the clicked button is still enabled, so it is
// disabled after the text.
TEST_F(BoardTest, PlaceCardSetsSuitColourAndPictureBeforeTheRankTextsChangeEvent) {
  for (const char* button : {"txtASpade", "txt7Diamond", "txt2Club"}) ASSERT_TRUE(app.Click(kCards, button));
  forms::Control& flop2 = Hand("txtFlop2");
  std::vector<std::string> seen;
  flop2.OnChange([&] {
    seen = {HandText("txtFlop2Card"), app.Visible(kHand, "picFlop2Heart") ? "picture" : "no picture",
            flop2.fore_color() == forms::kRed ? "red" : "not red",
            app.Enabled(kCards, "txt10Heart") ? "button enabled" : "button disabled"};
  });
  ASSERT_TRUE(app.Click(kCards, "txt10Heart"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Heart", "picture", "red", "button enabled"}));
  EXPECT_FALSE(app.Enabled(kCards, "txt10Heart"));
}

// Back empties Pocket1 after every click, so each card lands in the same slot. Hearts and diamonds
// give red, and spades and clubs the window text colour, even after a red card.
TEST_F(BoardTest, ASlotTakesTheColourOfEachNewCardsSuit) {
  const std::pair<const char*, forms::Color> cards[] = {
      {"txt2Heart", forms::kRed}, {"txtQSpade", forms::kWindowText}, {"txtQDiamond", forms::kRed},
      {"txtQClub", forms::kWindowText}, {"txt2Club", forms::kWindowText}};
  for (const auto& [button, colour] : cards) {
    ASSERT_TRUE(app.Click(kCards, button));
    EXPECT_EQ(Hand("txtPocket1").fore_color(), colour) << button;
    ASSERT_TRUE(app.Click(kHand, "cmdBack"));
  }
}

// The second, identical choice checks that choosing the same count again still leaves the copy in
// place.
TEST_F(BoardTest, PlayerCountIsCopiedToTheHandWindow) {
  ASSERT_TRUE(app.Choose(kCards, "cmbNoPlayers", "2"));
  EXPECT_EQ(HandText("cmbPreFlopOp"), "2");
  ASSERT_TRUE(app.Choose(kCards, "cmbNoPlayers", "2"));
  EXPECT_EQ(HandText("cmbPreFlopOp"), "2");
}

// The ace's 213 stays, because an empty text is not a rank text and writes no code.
TEST_F(BoardTest, EmptyingASlotKeepsItsOldRankCode) {
  Enter(1);
  Hand("txtPocket1").SetText("");
  EXPECT_EQ(HandText("txtPocket1Rank"), "213");
}

// Outputs that Back may or may not empty, each with a marker text.
const char* const kMarkedOutputs[] = {"txtAdvice",   "txtOuts",     "txtOutCard",    "txtOutStraight",
                                      "txtHelpOut1", "txtHelpGot1", "txtHelpOut20", "txtHelpGot20",
                                      "txtBetOdds",  "txtPocketRank"};

// Each case gives the cards entered, the cards left after one Back, the marked outputs emptied and
// whether the faces are hidden. With 0 to 4 cards, Back removes the last card, so 3 becomes 2.
// With 2, it also empties the bet odds and advice and hides the faces. With 5 to 7, it keeps the
// first four and empties the post-flop outputs.
TEST_F(BoardTest, BackTakesBackTheLastCardOrEverythingFromTheThirdFlopCard) {
  struct Case {
    int filled;
    int left;
    std::set<std::string> emptied;
    bool faces_hidden;
  };
  const std::set<std::string> post_flop = {"txtAdvice",   "txtOuts",      "txtOutCard",  "txtOutStraight",
                                           "txtHelpOut1", "txtHelpGot1", "txtHelpOut20", "txtHelpGot20"};
  const Case cases[] = {
      {0, 0, {}, false},         {1, 0, {}, false},        {2, 1, {"txtBetOdds", "txtAdvice"}, true},
      {3, 2, {}, false},         {4, 3, {}, false},        {5, 4, post_flop, false},
      {6, 4, post_flop, false},  {7, 4, post_flop, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cards entered: " + std::to_string(c.filled));
    // A new application per case, since each case needs exactly c.filled cards on an otherwise
    // empty board.
    HeadlessApp fresh;
    ShowCardList(fresh);
    for (int i = 0; i < c.filled; ++i) {
      ASSERT_TRUE(fresh.Click(kCards, CardButton(kSevenCards[i].rank, kSevenCards[i].suit)));
    }
    for (const char* output : kMarkedOutputs) fresh.app().Field(kHand, output).SetText("marker");
    // Made visible by hand so the case can tell whether Back hides the faces.
    fresh.app().Field(kCards, "imgFace3").SetVisible(true);

    ASSERT_TRUE(fresh.Click(kHand, "cmdBack"));

    for (int i = 0; i < 7; ++i) {
      const std::string_view slot = kSlotOrder[i];
      const bool kept = i < c.left;
      EXPECT_EQ(fresh.Text(kHand, SlotText(slot)), kept ? kSevenCards[i].rank : "") << slot;
      EXPECT_EQ(fresh.Text(kHand, SlotSuit(slot)), kept ? kSevenCards[i].suit : "") << slot;
      EXPECT_EQ(fresh.Text(kHand, SlotRank(slot)).empty(), !kept) << slot;
      for (std::string_view suit : kSuits) {
        EXPECT_EQ(fresh.Visible(kHand, SlotPicture(slot, suit)), kept && suit == kSevenCards[i].suit);
      }
      // A button is enabled again when its card was taken back or was never entered.
      EXPECT_EQ(fresh.Enabled(kCards, CardButton(kSevenCards[i].rank, kSevenCards[i].suit)), !kept || i >= c.filled)
          << slot;
    }
    for (const char* output : kMarkedOutputs) {
      EXPECT_EQ(fresh.Text(kHand, output), c.emptied.count(output) ? "" : "marker") << output;
    }
    EXPECT_EQ(fresh.Visible(kCards, "imgFace3"), !c.faces_hidden);
    EXPECT_TRUE(fresh.IsShown(kCards));
  }
}

// Five Backs: the first takes a full board from seven cards down to four, then each of the next
// four removes one. The next click then lands in Pocket1 again.
TEST_F(BoardTest, FiveBacksEmptyAFullBoard) {
  Enter(7);
  for (int click = 0; click < 5; ++click) ASSERT_TRUE(app.Click(kHand, "cmdBack"));
  for (std::string_view slot : kSlotOrder) EXPECT_EQ(HandText(SlotText(slot)), "");
  ASSERT_TRUE(app.Click(kCards, "txt9Heart"));
  EXPECT_EQ(HandText("txtPocket1"), "9");
}

// Clear empties every text box of the hand window, hides all suit pictures and faces, enables
// every button and shows the card list again. The chosen count 4 stays on both windows.
TEST_F(BoardTest, ClearAfterTheRiverStartsANewHandAndKeepsThePlayerCount) {
  ASSERT_TRUE(app.Choose(kCards, "cmbNoPlayers", "4"));
  Enter(7);
  for (const char* output : kMarkedOutputs) Hand(output).SetText("marker");
  Hand("lblPocketDesc").SetText("marker");
  app.app().Field(kCards, "imgFace5").SetVisible(true);

  ASSERT_TRUE(app.Click(kHand, "cmdClear"));

  EXPECT_TRUE(app.IsShown(kCards));
  for (const auto& control : app.app().Get(kHand).controls()) {
    if (control->kind() != forms::ControlKind::TextBox) continue;
    EXPECT_EQ(control->text(), "") << control->name();
  }
  for (std::string_view slot : kSlotOrder) {
    for (std::string_view suit : kSuits) EXPECT_FALSE(app.Visible(kHand, SlotPicture(slot, suit)));
  }
  for (int face = 1; face <= 8; ++face) EXPECT_FALSE(app.Visible(kCards, "imgFace" + std::to_string(face)));
  for (std::string_view suit : kSuits) {
    for (std::string_view rank : kRankTexts) EXPECT_TRUE(app.Enabled(kCards, CardButton(rank, suit)));
  }
  EXPECT_EQ(app.Text(kCards, "cmbNoPlayers"), "4");
  EXPECT_EQ(HandText("cmbPreFlopOp"), "4");
  ASSERT_TRUE(app.Click(kCards, "txtKClub"));
  EXPECT_EQ(HandText("txtPocket1"), "K");
}

// After the desktop closes the card list, the hand window keeps its cards and the program does not
// end. Back then recreates the card list without showing it, with its count reset to 10 and copied
// to the hand window. Buttons of cards still in slots are disabled.
TEST_F(BoardTest, ACardListClosedByTheDesktopComesBackWithTheCardsInSlotsStillTaken) {
  ASSERT_TRUE(app.Choose(kCards, "cmbNoPlayers", "3"));
  Enter(4);
  app.Close(kCards);
  EXPECT_FALSE(app.IsLoaded(kCards));
  EXPECT_FALSE(app.Ended());
  EXPECT_EQ(HandText("txtFlop2"), "2") << "the hand stays";

  ASSERT_TRUE(app.Click(kHand, "cmdBack"));  // takes back Flop2, creating the card list unseen
  EXPECT_TRUE(app.IsLoaded(kCards));
  EXPECT_FALSE(app.IsShown(kCards));
  EXPECT_EQ(app.Text(kCards, "cmbNoPlayers"), "10");
  EXPECT_EQ(HandText("cmbPreFlopOp"), "10");
  // The fourth card, the two of clubs, was the one Back took from Flop2, so its button is enabled
  // again.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(app.Enabled(kCards, CardButton(kSevenCards[i].rank, kSevenCards[i].suit)));
  EXPECT_TRUE(app.Enabled(kCards, "txt2Club"));
  EXPECT_TRUE(app.Enabled(kCards, "txtKHeart"));

  ASSERT_TRUE(app.Click(kHand, "cmdClear"));
  EXPECT_TRUE(app.IsShown(kCards));
}

}  // namespace
}  // namespace tavrin::board
