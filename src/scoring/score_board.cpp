#include "scoring/score_board.h"

#include "core/game.h"

namespace {
constexpr double kHandSlotPitch = 660;

// Frames hand slot k the way the bars frame slot 0 at design time.
void MoveMarker(ScoreForm& f, int k) {
  const double shift = kHandSlotPitch * k;
  f.Picture4.Left = 555 + shift;
  f.Picture5.Left = 1260 + shift;
  f.Picture6.Left = 550 + shift;
  f.Picture7.Left = 550 + shift;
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
  // Leave the always-on-top band once restored; never pull the window in front of other programs.
  if (!g.host.isMinimized()) g.form.Topmost = false;
}
