#include "game/controls.h"

#include "engine/player_moves.h"
#include "game/advice.h"
#include "game/friends_table.h"
#include "game/game.h"
#include "game/pause.h"
#include "view/discard_view.h"
#include "view/hand_view.h"

namespace {
constexpr double kHandTop = 8000;
constexpr double kRaisedHandTop = 7920;
}  // namespace

void OnHandTileClicked(Game& g, int n) {
  if (TablePaused(g) || SendFriendsTile(g, n + 1)) return;
  PlayerPicksTile(g.play, n + 1);
}

void OnHandTileMouseMove(Game& g, int n, double x, double y) {
  if (TablePaused(g)) return;
  if (n < 0 || n >= static_cast<int>(g.form.handTiles.size())) return;
  Control& tile = g.form.handTiles[static_cast<std::size_t>(n)];
  const bool inside = x >= 0 && x <= tile.Width && y >= 0 && y <= tile.Height;
  tile.Top = inside ? kRaisedHandTop : kHandTop;
}

void OnPongButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Pong)) return;
  PlayerPongs(g.play);
}

void OnKongButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Kong)) return;
  PlayerKongs(g.play);
}

void OnPassButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Pass)) return;
  PlayerPasses(g.play);
}

void OnWinButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Win)) return;
  PlayerWins(g.play);
}

void OnHandRedrawTick(Game& g) {
  RedrawOwnHand(g.form, g.table);
  RefreshAdvice(g);
  SizeBackStrips(g.form, g.table);
  HideDrawnWallTile(g.form, g.table);
}

void OnDiscardGlideTick(Game& g) {
  if (StepDiscardGlide(g.form, g.anim)) g.table.LatestDiscardLanded = true;
}
