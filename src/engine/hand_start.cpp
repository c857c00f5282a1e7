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
  g.form.Image12.Move(place.left, place.top);
  g.form.Image12.Visible = true;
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

void Command2_Click(Game& g, int) {
  if (TablePaused(g)) return;
  XiPai(g);
  g.form.Command2.Enabled = false;
  g.form.Command3.Enabled = true;
}

void Command3_Click(Game& g, int) {
  if (TablePaused(g)) return;
  // The settlement shows the next-hand button while the loop still pauses; a click there must
  // not start a hand inside the old one.
  if (g.HandLoopRunning) return;
  Form& f = g.form;
  g.CurrentSeat = (g.CurrentSeat + 1) % 4;
  g.KongDraws = 0;
  HideAll(f.Image9);
  HideAll(f.Image10);
  HideAll(f.Image11);
  DealHands(g);
  g.WallPos = 52;
  g.WallLeft = 56;
  g.LastDiscard = "00";
  f.Command3.Enabled = false;
  f.Command8.Enabled = false;
  f.Timer1.Start();
  for (Control* closedWall : {&f.Image2, &f.Image3, &f.Image4, &f.Image5}) closedWall->Visible = false;
  const int breakDie = BreakDieFromDraw(g.random.Next());
  ComputeWallSlotPositions(g);
  LayOutWallPictures(g, breakDie);
  HideAll(f.Image7);
  PlaceSeatMarker(g);
  for (Control* backs : {&f.Picture9, &f.Picture10, &f.Picture11}) backs->Visible = true;
  HideAll(f.Image13);
  HideAll(f.Image14);
  HideAll(f.Image15);
  // The hand row leaves its start-up place for its place in play, below the melds.
  for (Control& slot : f.Picture8) slot.Top = kHandTop;
  g.HandLoopRunning = true;
  MaJiangMain(g);
  g.HandLoopRunning = false;
}

void Command8_Click(Game& g, int) {
  if (TablePaused(g)) return;
  if (g.HandLoopRunning) return;
  Form& f = g.form;
  g.HandOver = 0;
  f.Frame1.Visible = false;
  f.Command3.Enabled = true;
  f.Command8.Enabled = false;
  g.CurrentSeat = NextStartingSeat(g);
  g.LastDiscard = "00";
  for (MeldRowCells& row : g.MeldRow) {
    for (int cell = 0; cell <= kKongCountCell; ++cell) row[static_cast<std::size_t>(cell)].clear();
  }
  g.AwaitingHuman = 0;
  XiPai(g);
  HideAll(f.Image6);
  for (int i = 12; i < 16; ++i) f.Label20[static_cast<std::size_t>(i)].Caption.clear();
  HideAll(f.Image17);
  if (!g.autoPlay) SaveScoreFile(g, false);
}
