#include "scoring/score_board.h"

#include "core/game.h"
#include "view/turn_view.h"

namespace {
constexpr double kHandSlotPitch = 660;

constexpr double kDesignHandTop = 7333;

// Frames hand slot k the way the bars frame slot 0 at design time. The hand row leaves its
// design place at the deal, so the frame follows the slot's height as well.
void MoveMarker(Form& f, int k) {
  const double shift = kHandSlotPitch * k;
  const double drop = f.Picture8[static_cast<std::size_t>(k)].Top - kDesignHandTop;
  f.Picture4.Move(555 + shift, 7297 + drop);
  f.Picture5.Move(1260 + shift, 7297 + drop);
  f.Picture6.Move(550 + shift, 7266 + drop);
  f.Picture7.Move(550 + shift, 8369 + drop);
}

void ShowMarker(ScoreForm& f, bool visible) {
  for (Control* bar : {&f.Picture4, &f.Picture5, &f.Picture6, &f.Picture7}) bar->Visible = visible;
}

void FollowDrawnTile(Game& g) {
  const std::string_view hand = g.Hand[0];
  if (!IsDueToDiscard(hand.size())) return ShowMarker(g.form, false);
  const std::size_t p = hand.find(g.LastDrawn.view());
  // A match across two tiles is no tile of the hand; the marker stays where it was.
  if (p == std::string_view::npos || p % 2 != 0) return;
  MoveMarker(g.form, static_cast<int>(p / 2));
  ShowMarker(g.form, true);
}

void CopyScores(ScoreForm& f) {
  f.Label22[1].Caption = "本局：" + f.HandScore(0).Caption;
  f.Label22[0].Caption = "总分：" + f.TotalScore(0).Caption;
  f.Label22[10].Caption = "本局：" + f.HandScore(2).Caption;
  f.Label22[11].Caption = "总分：" + f.TotalScore(2).Caption;
  f.Label22[4].Caption = f.HandScore(3).Caption;
  f.Label22[5].Caption = f.TotalScore(3).Caption;
  f.Label22[7].Caption = f.HandScore(1).Caption;
  f.Label22[6].Caption = f.TotalScore(1).Caption;
}
}  // namespace

void Timer4_Timer(Game& g) {
  FollowDrawnTile(g);
  CopyScores(g.form);
  ShowTurn(g);
  // Leave the always-on-top band once restored; never pull the window in front of other programs.
  if (!g.host.isMinimized()) g.form.Topmost = false;
}
