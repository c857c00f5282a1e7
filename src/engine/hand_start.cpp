#include "engine/hand_start.h"

#include <array>

#include "core/game.h"
#include "core/startup.h"
#include "core/wall.h"
#include "engine/offers.h"
#include "engine/turn_loop.h"
#include "engine/wall_layout.h"
#include "scoring/settlement.h"
#include "storage/score_file.h"
#include "view/view_ops.h"

namespace {
constexpr double kHandTop = 8000;

void HideAll(Area area) {
  for (Control& c : area) c.Visible = false;
}

void DealHands(Game& g) {
  std::array<HandString, 4> dealt{};
  auto deal = [&](int seat, int first, int last) {
    for (int slot = first; slot <= last; ++slot) dealt[static_cast<std::size_t>(seat)].append(g.Wall[static_cast<std::size_t>(slot)]);
  };
  deal(0, 0, 12);
  deal(1, 14, 26);
  deal(2, 27, 39);
  deal(3, 40, 51);
  deal(3, 13, 13);
  for (std::size_t seat = 0; seat < 4; ++seat) g.Hand[seat].assignSorted(dealt[seat]);
}

void PlaceSeatMarker(Game& g) {
  const TablePlace place = SeatMarkerPlace(g.CurrentSeat);
  g.form.startingSeatMarker.Move(place.left, place.top);
  g.form.startingSeatMarker.Visible = true;
}

// The seat that starts the next hand, before the deal raises the counter: the payer of a win on
// a discard, two after a self-drawn winner, random after a drawn hand.
int NextStartingSeat(Game& g) {
  int seat = SeatFromDraw(g.random.Next());
  const std::array<int, 4> values = HandResultValues(g);
  for (int s = 0; s < 4; ++s) {
    if (values[static_cast<std::size_t>(s)] < 0) seat = (s + 3) % 4;
  }
  for (int s = 0; s < 4; ++s) {
    if (values[static_cast<std::size_t>(s)] > 5) seat = (s + 1) % 4;
  }
  return seat;
}
}  // namespace

void OnShuffleButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  ShuffleWall(g);
  g.form.shuffleButton.Enabled = false;
  g.form.dealButton.Enabled = true;
}

void OnDealButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  // The settlement shows the next-hand button while the loop still pauses; a click there must
  // not start a hand inside the old one.
  if (g.HandLoopRunning) return;
  Form& f = g.form;
  g.CurrentSeat = (g.CurrentSeat + 1) % 4;
  g.KongDraws = 0;
  HideAll(f.rightMeldTiles);
  HideAll(f.topMeldTiles);
  HideAll(f.leftMeldTiles);
  DealHands(g);
  g.WallPos = 52;
  g.WallLeft = 56;
  g.LastDiscard = "00";
  f.dealButton.Enabled = false;
  f.nextHandButton.Enabled = false;
  f.handRedrawTimer.Start();
  for (Control* closedWall : {&f.closedWallLeft, &f.closedWallRight, &f.closedWallTop, &f.closedWallBottom})
    closedWall->Visible = false;
  const int breakDie = BreakDieFromDraw(g.random.Next());
  ComputeWallSlotPositions(g);
  LayOutWallPictures(g, breakDie);
  HideAll(f.discardTiles);
  PlaceSeatMarker(g);
  for (Control* backs : {&f.rightBacks, &f.topBacks, &f.leftBacks}) backs->Visible = true;
  HideAll(f.leftRevealTiles);
  HideAll(f.rightRevealTiles);
  HideAll(f.topRevealTiles);
  // The hand row leaves its start-up place for its place in play, below the melds.
  for (Control& slot : f.handTiles) slot.Top = kHandTop;
  g.HandLoopRunning = true;
  PlayHand(g);
  g.HandLoopRunning = false;
}

void OnNextHandButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  if (g.HandLoopRunning) return;
  Form& f = g.form;
  g.HandOver = 0;
  f.settlementFrame.Visible = false;
  f.dealButton.Enabled = true;
  f.nextHandButton.Enabled = false;
  g.CurrentSeat = NextStartingSeat(g);
  g.LastDiscard = "00";
  for (MeldRowCells& row : g.MeldRow) {
    for (int cell = 0; cell <= kKongCountCell; ++cell) row[static_cast<std::size_t>(cell)].clear();
  }
  g.AwaitingPlayer = 0;
  ShuffleWall(g);
  HideAll(f.ownMeldTiles);
  for (int i = 12; i < 16; ++i) f.scoreCells[static_cast<std::size_t>(i)].Caption.clear();
  HideAll(f.winnerRowTiles);
  if (!g.autoPlay) SaveScoreFile(g, false);
}
