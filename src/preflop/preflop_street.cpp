#include "preflop/preflop_street.h"

#include <array>
#include <string>

#include "board/windows.h"
#include "forms/number.h"
#include "preflop/pocket_nicknames.h"
#include "preflop/starting_hands.h"

namespace tavrin::preflop {
namespace {

class HandWindowWriter : public PreFlopWriter {
 public:
  explicit HandWindowWriter(forms::Form& hand) : hand_(hand) {}
  void SetPocketRank(const std::string& rank) override { hand_["txtPocketRank"].SetText(rank); }
  void SetAdvice(const std::string& advice) override { hand_["txtAdvice"].SetText(advice); }

 private:
  forms::Form& hand_;
};

// Looked up in both card orders; the order the table stores wins.
void ShowNickname(forms::Form& hand) {
  const std::string& rank1 = hand["txtPocket1"].text();
  const std::string& rank2 = hand["txtPocket2"].text();
  const std::string& suit1 = hand["txtPocket1Card"].text();
  const std::string& suit2 = hand["txtPocket2Card"].text();
  forms::Control& caption = hand["lblPocketDesc"];
  const PocketNickname* reversed = FindPocketNickname(rank2, rank1);
  const bool reversed_holds = reversed != nullptr && SuitConditionHolds(reversed->condition, suit1, suit2);
  caption.SetText(reversed_holds ? std::string(reversed->nickname) : "");
  if (const PocketNickname* forward = FindPocketNickname(rank1, rank2)) {
    caption.SetText(SuitConditionHolds(forward->condition, suit1, suit2) ? std::string(forward->nickname)
                                                                         : "");
  }
}

void RunPreFlopStreet(forms::Form& hand, forms::Application& app) {
  board::StoreRankCode(app, "Pocket2");
  ShowNickname(hand);
  // Back and Clear empty the slot before its rank code: the old code still
  // chooses a procedure, which then finds no hand and empties the odds.
  const std::optional<int> code = forms::ParseInt16(hand["txtPocket2Rank"].text());
  if (!code) return;
  // A count that is no number has no odds, as a count outside 2 to 10.
  const std::optional<int> players = forms::ParseInt16(hand["cmbPreFlopOp"].text());
  const PreFlopCards cards{hand["txtPocket1"].text(), hand["txtPocket1Card"].text(),
                           hand["txtPocket2"].text(), hand["txtPocket2Card"].text(),
                           static_cast<std::int16_t>(players.value_or(0))};
  HandWindowWriter writer(hand);
  const std::string odds = *code > 206 ? AdvisePreFlopHigh(cards, writer) : AdvisePreFlopLow(cards, writer);
  hand["txtBetOdds"].SetText(odds);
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

void BindPreFlopStreet(forms::Form& hand, forms::Application& app) {
  hand["txtPocket2"].OnChange([&app, &hand] { RunPreFlopStreet(hand, app); });
  hand["txtPocketRank"].OnChange([&app, &hand] {
    const int face = FaceOfRank(hand["txtPocketRank"].text());
    app.Field(board::kCardList, "imgFace" + std::to_string(face)).SetVisible(true);
  });
}

}  // namespace tavrin::preflop
