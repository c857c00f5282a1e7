#include "game/hand_start.h"

#include <utility>

#include "core/wall.h"
#include "engine/deal.h"
#include "game/friends_table.h"
#include "game/game.h"
#include "game/hand_pace.h"
#include "game/pause.h"
#include "game/score_file.h"
#include "view/table_form.h"
#include "view/table_places.h"
#include "view/view_ops.h"
#include "view/wall_layout.h"

namespace {
constexpr double kHandTop = 8000;

void HideAll(Area area) {
  for (Control& c : area) c.Visible = false;
}

}  // namespace

void ClearSettlement(Form& f) {
  f.settlementFrame.Visible = false;
  HideAll(f.ownMeldTiles);
  for (int seat = 0; seat < 4; ++seat) f.ResultRemark(seat).Caption.clear();
  HideAll(f.winnerRowTiles);
}

void ShowStartScreen(Form& f) {
  ClearSettlement(f);
  f.handRedrawTimer.Enabled = false;
  f.discardGlideTimer.Enabled = false;
  for (Area area : {f.RightMelds(), f.TopMelds(), f.LeftMelds(), f.Discards(), f.WallTiles(), f.LeftReveal(),
                    f.RightReveal(), f.TopReveal()}) {
    HideAll(area);
  }
  f.startingSeatMarker.Visible = false;
  for (Control* closedWall : {&f.closedWallLeft, &f.closedWallRight, &f.closedWallTop, &f.closedWallBottom})
    closedWall->Visible = true;
  for (Control& slot : f.handTiles) {
    slot.Top = kStartHandTop;
    slot.Picture = kHandBackPicture;
    slot.Visible = true;
  }
  for (auto [strip, at] : {std::pair{&f.rightBacks, kRightBacksAtStart}, std::pair{&f.topBacks, kTopBacksAtStart},
                           std::pair{&f.leftBacks, kLeftBacksAtStart}}) {
    strip->Place(at.left, at.top, at.width, at.height);
    strip->Visible = true;
  }
}

void ShowDealtTable(Game& g) {
  Form& f = g.form;
  HideAll(f.rightMeldTiles);
  HideAll(f.topMeldTiles);
  HideAll(f.leftMeldTiles);
  f.dealButton.Enabled = false;
  f.nextHandButton.Enabled = false;
  f.handRedrawTimer.Start();
  for (Control* closedWall : {&f.closedWallLeft, &f.closedWallRight, &f.closedWallTop, &f.closedWallBottom})
    closedWall->Visible = false;
  ComputeWallSlotPositions(g.WallSlotPos);
  LayOutWallPictures(f, g.WallSlotPos, g.table.BreakDie);
  HideAll(f.discardTiles);
  const TablePlace marker = SeatMarkerPlace(g.table.CurrentSeat);
  f.startingSeatMarker.Move(marker.left, marker.top);
  f.startingSeatMarker.Visible = true;
  for (Control* backs : {&f.rightBacks, &f.topBacks, &f.leftBacks}) backs->Visible = true;
  HideAll(f.leftRevealTiles);
  HideAll(f.rightRevealTiles);
  HideAll(f.topRevealTiles);
  // The hand row leaves its start-up place for its place in play, below the melds.
  for (Control& slot : f.handTiles) slot.Top = kHandTop;
}

void OnShuffleButtonClicked(Game& g, int) {
  // A table on the server is shuffled and dealt there; a click queued before the window caught
  // up with a dealt hand must not shuffle the wall under it.
  if (TablePaused(g) || g.friends.active || g.table.Phase != HandPhase::Dealing) return;
  ShuffleWall(g.table, g.random);
  g.form.shuffleButton.Enabled = false;
  g.form.dealButton.Enabled = true;
}

void OnDealButtonClicked(Game& g, int) {
  // Only a table waiting for its deal is dealt: not one inside a hand, nor a settled one, whose
  // next hand has not been prepared.
  if (TablePaused(g) || g.friends.active || g.table.Phase != HandPhase::Dealing) return;
  DealHand(g.table, g.random);
  ShowDealtTable(g);
  PlayDealtHand(g);
}

void OnNextHandButtonClicked(Game& g, int) {
  if (TablePaused(g) || HandInPlay(g.table)) return;
  if (g.friends.active) {
    if (SendFriendsMove(g, AnswerMove::Ready)) g.form.nextHandButton.Enabled = false;
    return;
  }
  Form& f = g.form;
  ClearSettlement(f);
  f.dealButton.Enabled = true;
  f.nextHandButton.Enabled = false;
  PrepareNextHand(g.table, g.random);
  SaveScoreFile(g, false);
}
