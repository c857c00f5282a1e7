/*
 * Turns the player's clicks on tiles and claim buttons into answers for the table. A click is
 * dropped while the table is paused, then offered to the friends table, and goes to AnswerAtWindow
 * only if that did not take it. The two ticks redraw the hand with its aids and move the latest
 * discard along.
 */
#include "game/controls.h"

#include "core/hand_ops.h"
#include "game/advice.h"
#include "game/friends_table.h"
#include "game/game.h"
#include "game/hand_pace.h"
#include "game/pause.h"
#include "view/discard_view.h"
#include "view/hand_view.h"

namespace {
constexpr double kHandTop = 8000;
constexpr double kRaisedHandTop = 7920;

void Answers(Game& g, AnswerMove move) { AnswerAtWindow(g, MoveAnswer(move)); }

// A hand tile discards it on the player's turn and passes on an offer of another seat's discard.
Answer TileAnswer(const Game& g, int position) {
  const Question* q = PlayerQuestion(g);
  if (q == nullptr || !q->discard) return MoveAnswer(AnswerMove::Pass);
  return {.move = AnswerMove::Discard, .tile = TileAt(g.table.Hand[0], position), .position = position};
}
}  // namespace

void OnHandTileClicked(Game& g, int n) {
  // Tile indexes start at 0 and hand positions at 1. The pause test must stand first, or a paused
  // table would still send the move to the friends table.
  if (TablePaused(g) || SendFriendsTile(g, n + 1)) return;
  AnswerAtWindow(g, TileAnswer(g, n + 1));
}

void OnHandTileMouseMove(Game& g, int n, double x, double y) {
  if (TablePaused(g)) return;
  if (n < 0 || n >= static_cast<int>(g.form.handTiles.size())) return;
  Control& tile = g.form.handTiles[static_cast<std::size_t>(n)];
  const bool inside = x >= 0 && x <= tile.Width && y >= 0 && y <= tile.Height;
  // Tops grow downwards, so 7920 lifts the tile by 80; leaving it sets 8000 again.
  tile.Top = inside ? kRaisedHandTop : kHandTop;
}

void OnPongButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Pong)) return;
  Answers(g, AnswerMove::Pong);
}

void OnKongButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Kong)) return;
  Answers(g, AnswerMove::Kong);
}

void OnPassButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Pass)) return;
  Answers(g, AnswerMove::Pass);
}

void OnWinButtonClicked(Game& g, int) {
  if (TablePaused(g) || SendFriendsMove(g, AnswerMove::Win)) return;
  Answers(g, AnswerMove::Win);
}

void OnHandRedrawTick(Game& g) {
  // The hand comes first because RefreshAdvice places the waits row and the hint mark by the tops
  // of the hand tiles.
  RedrawOwnHand(g.form, g.table);
  RefreshAdvice(g);
  SizeBackStrips(g.form, g.table);
  HideDrawnWallTile(g.form, g.table);
}

void OnDiscardGlideTick(Game& g) {
  if (StepDiscardGlide(g.form, g.anim)) g.table.LatestDiscardLanded = true;
}
