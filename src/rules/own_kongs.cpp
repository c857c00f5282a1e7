#include "rules/own_kongs.h"

#include <algorithm>

#include "core/game.h"
#include "core/hand_ops.h"
#include "core/pause.h"
#include "core/tiles.h"
#include "engine/controls.h"
#include "engine/draws.h"
#include "engine/offers.h"
#include "rules/discard_choice.h"
#include "rules/kong_win_check.h"
#include "view/meld_view.h"

namespace {
// The meld cell (1 to MeldCount) holding `code`, or 0.
int MeldCellOf(const Game& g, int f, std::string_view code) {
  const auto& row = g.MeldRow[static_cast<std::size_t>(f)];
  const int melds = std::min(MeldCount(g, f), 4);
  for (int m = 1; m <= melds; ++m) {
    if (row[static_cast<std::size_t>(m)] == code) return m;
  }
  return 0;
}

// Asked after every draw: looks for each meld's tile in the hand rather than each tile in the melds.
bool HoldsPongTile(const Game& g, int f) {
  const SeatHand& hand = g.Hand[static_cast<std::size_t>(f)];
  const auto& row = g.MeldRow[static_cast<std::size_t>(f)];
  const int melds = std::min(MeldCount(g, f), 4);
  for (int m = 1; m <= melds; ++m) {
    if (HoldsCopies(hand, row[static_cast<std::size_t>(m)], 1)) return true;
  }
  return false;
}

// After the replacement draw: unless the draw ended the hand, every seat's win check, then the
// seat's discard. A win the check offers the player is answered before the seat discards, while
// the discard it would win on is still the latest.
void FinishKong(Game& g, int f) {
  if (g.HandOver == 1) return;
  CheckWinsAfterKong(g);
  if (g.Prompt != PlayerPrompt::None) WaitForPlayerAnswer(g);
  WithdrawOffer(g, PlayerPrompt::None);
  // A win settled by the check ends the hand; nothing is discarded after it.
  if (g.HandOver == 1) return;
  ComputerDiscard(g, f);
  g.CurrentSeat = f;
}

void ConcealedKong(Game& g, int f, std::string_view code) {
  const TileCode D = code;
  RemoveCopies(g.Hand[static_cast<std::size_t>(f)], D, 4);
  RecordMeld(g, f, D);
  CountKong(g, f);
  ShowConcealedKongMeld(g, f, D);
  PauseBetweenMoves(g);
  DrawReplacementTile(g, f);
  PauseBetweenMoves(g);
  FinishKong(g, f);
}

void AddedKong(Game& g, int f) {
  const TileCode drawn = g.LastDrawn;
  RemoveCopies(g.Hand[static_cast<std::size_t>(f)], drawn, 1);
  CountKong(g, f);
  DrawReplacementTile(g, f);
  FinishKong(g, f);
}
}  // namespace

int CanDeclareOwnKong(const Game& g, int f) {
  const SeatHand& hand = g.Hand[static_cast<std::size_t>(f)];
  if (!IsDueToDiscard(hand.size())) return 0;
  if (FindFourOfAKind(hand) > 0) return 1;
  return HoldsPongTile(g, f) ? 1 : 0;
}

void DeclareOwnKong(Game& g, int f) {
  const SeatHand& hand = g.Hand[static_cast<std::size_t>(f)];
  if (const int k = FindFourOfAKind(hand); k > 0) {
    ConcealedKong(g, f, kTileKinds[static_cast<std::size_t>(k - 1)]);
    return;
  }
  if (MeldCellOf(g, f, g.LastDrawn) > 0 && HoldsCopies(hand, g.LastDrawn, 1)) AddedKong(g, f);
}

void CountKong(Game& g, int f) {
  SetKongCount(g, f, KongCount(g, f) + 1);
  ++g.stats.kongs;
}
