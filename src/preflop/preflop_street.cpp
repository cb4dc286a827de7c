#include "preflop/preflop_street.h"

#include <array>
#include <string>

#include "board/windows.h"
#include "forms/number.h"
#include "preflop/pocket_nicknames.h"
#include "preflop/starting_hands.h"

namespace tavrin::preflop {
namespace {

using board::HandControls;

class HandWindowWriter : public PreFlopWriter {
 public:
  explicit HandWindowWriter(const HandControls& hand) : hand_(hand) {}
  void SetPocketRank(const std::string& rank) override { hand_.pocket_rank.SetText(rank); }
  void SetAdvice(const std::string& advice) override { hand_.advice.SetText(advice); }

 private:
  const HandControls& hand_;
};

// Looked up in both card orders; the order the table stores wins.
void ShowNickname(const HandControls& hand) {
  const board::SlotControls& pocket1 = hand.slots[board::kPocket1];
  const board::SlotControls& pocket2 = hand.slots[board::kPocket2];
  const std::string& rank1 = pocket1.text.text();
  const std::string& rank2 = pocket2.text.text();
  const std::string& suit1 = pocket1.suit.text();
  const std::string& suit2 = pocket2.suit.text();
  forms::Control& caption = hand.nickname;
  const PocketNickname* reversed = FindPocketNickname(rank2, rank1);
  const bool reversed_holds = reversed != nullptr && SuitConditionHolds(reversed->condition, suit1, suit2);
  caption.SetText(reversed_holds ? std::string(reversed->nickname) : "");
  if (const PocketNickname* forward = FindPocketNickname(rank1, rank2)) {
    caption.SetText(SuitConditionHolds(forward->condition, suit1, suit2) ? std::string(forward->nickname)
                                                                         : "");
  }
}

void RunPreFlopStreet(const HandControls& hand) {
  const board::SlotControls& pocket1 = hand.slots[board::kPocket1];
  const board::SlotControls& pocket2 = hand.slots[board::kPocket2];
  board::StoreRankCode(pocket2);
  ShowNickname(hand);
  // Back and Clear empty the slot before its rank code: the old code still
  // chooses a procedure, which then finds no hand and empties the odds.
  const std::optional<int> code = forms::ParseInt16(pocket2.rank.text());
  if (!code) return;
  // A count that is no number has no odds, as a count outside 2 to 10.
  const std::optional<int> players = forms::ParseInt16(hand.player_count.text());
  const PreFlopCards cards{pocket1.text.text(), pocket1.suit.text(), pocket2.text.text(), pocket2.suit.text(),
                           static_cast<std::int16_t>(players.value_or(0))};
  HandWindowWriter writer(hand);
  const std::string odds = *code > 206 ? AdvisePreFlopHigh(cards, writer) : AdvisePreFlopLow(cards, writer);
  hand.bet_odds.SetText(odds);
}

// The last rank of each band of imgFace1 to imgFace7; imgFace8 takes the rest.
constexpr std::array<int, 7> kFaceBandLastRanks = {6, 11, 18, 27, 42, 52, 158};

// Only the exact texts "1" to "158" choose one of the first seven pictures.
int FaceOfRank(const std::string& rank_text) {
  const std::optional<int> rank = forms::ParseInt16(rank_text);
  if (!rank || std::to_string(*rank) != rank_text || *rank < 1) return 8;
  for (int face = 1; face <= 7; ++face) {
    if (*rank <= kFaceBandLastRanks[face - 1]) return face;
  }
  return 8;
}

}  // namespace

void BindPreFlopStreet(const HandControls& hand, forms::Application& app) {
  hand.slots[board::kPocket2].text.OnChange([&hand] { RunPreFlopStreet(hand); });
  hand.pocket_rank.OnChange([&app, &hand] {
    const int face = FaceOfRank(hand.pocket_rank.text());
    board::CardListOf(app).Face(face).SetVisible(true);
  });
}

}  // namespace tavrin::preflop
