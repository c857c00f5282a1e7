#include "game/score_board.h"

#include "game/game.h"
#include "view/turn_view.h"

namespace {
constexpr double kHandSlotPitch = 660;

constexpr double kDesignHandTop = 7333;

// Frames hand slot k the way the bars frame slot 0 at design time. The hand row leaves its
// design place at the deal, so the frame follows the slot's height as well.
void MoveMarker(Form& f, int k) {
  const double shift = kHandSlotPitch * k;
  const double drop = f.handTiles[static_cast<std::size_t>(k)].Top - kDesignHandTop;
  f.drawMarkerLeft.Move(555 + shift, 7297 + drop);
  f.drawMarkerRight.Move(1260 + shift, 7297 + drop);
  f.drawMarkerTop.Move(550 + shift, 7266 + drop);
  f.drawMarkerBottom.Move(550 + shift, 8369 + drop);
}

void ShowMarker(ScoreForm& f, bool visible) {
  for (Control* bar : {&f.drawMarkerLeft, &f.drawMarkerRight, &f.drawMarkerTop, &f.drawMarkerBottom})
    bar->Visible = visible;
}

// Only a tile the player has just drawn is framed: after a pong the hand is due to discard too,
// with nothing drawn.
void FollowDrawnTile(Game& g) {
  const std::string_view hand = g.table.Hand[0];
  if (!IsDueToDiscard(hand.size()) || g.table.LastDrawer != 0 || g.table.LastDrawn.empty()) return ShowMarker(g.form, false);
  const std::size_t p = hand.find(g.table.LastDrawn.view());
  // A match across two tiles is no tile of the hand; the marker stays where it was.
  if (p == std::string_view::npos || p % 2 != 0) return;
  MoveMarker(g.form, static_cast<int>(p / 2));
  ShowMarker(g.form, true);
}

// While the player may claim a discard, the claimed tile is framed in the discard area.
void FrameOfferedDiscard(Game& g) {
  ControlArray<4>& bars = g.form.offerFrameBars;
  const int slot = g.table.DiscardCount - 1;
  const bool offered = g.table.Phase == HandPhase::ClaimOffer && slot >= 0 &&
                       slot < static_cast<int>(g.form.discardTiles.size());
  for (Control& bar : bars) bar.Visible = offered;
  if (!offered) return;
  const Control& tile = g.form.discardTiles[static_cast<std::size_t>(slot)];
  const double edge = kOfferFrameWidth;
  bars[0].Place(tile.Left - edge, tile.Top - edge, edge, tile.Height + 2 * edge);
  bars[1].Place(tile.Left + tile.Width, tile.Top - edge, edge, tile.Height + 2 * edge);
  bars[2].Place(tile.Left, tile.Top - edge, tile.Width, edge);
  bars[3].Place(tile.Left, tile.Top + tile.Height, tile.Width, edge);
}

void CopyScores(ScoreForm& f) {
  f.scoreBoardLabels[1].Caption = "本局：" + f.HandScore(0).Caption;
  f.scoreBoardLabels[0].Caption = "总分：" + f.TotalScore(0).Caption;
  f.scoreBoardLabels[10].Caption = "本局：" + f.HandScore(2).Caption;
  f.scoreBoardLabels[11].Caption = "总分：" + f.TotalScore(2).Caption;
  f.scoreBoardLabels[4].Caption = f.HandScore(3).Caption;
  f.scoreBoardLabels[5].Caption = f.TotalScore(3).Caption;
  f.scoreBoardLabels[7].Caption = f.HandScore(1).Caption;
  f.scoreBoardLabels[6].Caption = f.TotalScore(1).Caption;
}
}  // namespace

void OnScoreBoardTick(Game& g) {
  FollowDrawnTile(g);
  FrameOfferedDiscard(g);
  CopyScores(g.form);
  ShowTurn(g.form, g.table);
  // Leave the always-on-top band once restored; never pull the window in front of other programs.
  if (!g.host.isMinimized()) g.form.Topmost = false;
}
