/*
 * Lays out the puzzle panel: the tile cells, the lines around them, the clock, the reward and the
 * help texts. Cell positions are computed from the index, while the grid lines come from a fixed
 * table, so a change to the cell size or spacing has to be made in both. The exit cell stands
 * outside the regular rows and is placed on its own. Every cell shares one click handler, and the
 * clock's timer is registered here with its tick handler.
 */
#include "view/puzzle_form.h"

#include <array>
#include <string>

#include "game/puzzle_game.h"
#include "sidegames/puzzle_state.h"
#include "game/side_shared.h"

namespace {
constexpr std::uint32_t kInk = 0x000080;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kCream = 0xF5E6C8;
constexpr double kGridLeft = 1800;
constexpr double kGridRight = 8400;
constexpr double kExitRight = 9120;
constexpr double kGridTop = 240;
constexpr double kGridBottom = 4680;
// Equal to the fourth row's cell top, 360 + 3 * 1080, so the exit cell lines up with that row.
constexpr double kRowFourTop = 3600;

struct Segment {
  double x1, y1, x2, y2;
};

// Uprights at 1800 and from 2640 in steps of 720; the two lowest cross lines run on past the exit cell.
constexpr std::array<Segment, 16> kGrid = {{
    {kGridLeft, kGridTop, kGridLeft, kGridBottom},
    {2640, kGridTop, 2640, kGridBottom},
    {3360, kGridTop, 3360, kGridBottom},
    {4080, kGridTop, 4080, kGridBottom},
    {4800, kGridTop, 4800, kGridBottom},
    {5520, kGridTop, 5520, kGridBottom},
    {6240, kGridTop, 6240, kGridBottom},
    {6960, kGridTop, 6960, kGridBottom},
    {7680, kGridTop, 7680, kGridBottom},
    {kGridRight, kGridTop, kGridRight, kGridBottom},
    {kGridLeft, kGridTop, kGridRight, kGridTop},
    {kGridLeft, 1440, kGridRight, 1440},
    {kGridLeft, 2520, kGridRight, 2520},
    {kGridLeft, kRowFourTop, kExitRight, kRowFourTop},
    {kGridLeft, kGridBottom, kExitRight, kGridBottom},
    {kExitRight, kRowFourTop, kExitRight, kGridBottom},
}};

Control& AddLabel(FormRegistry& r, Control& c, const char* name, Control& panel, double left, double top,
                  double width, double pt, const char* text) {
  // A point is 20 twips and a line gets half as much again: 9 points give a height of 270, 21
  // points give 630. Longer texts need their Height set afterwards.
  r.Add(c, ControlKind::Label, name, &panel).Place(left, top, width, pt * 20 * 1.5);
  c.Caption = text;
  c.style.fontPt = pt;
  c.style.bold = true;
  c.style.face = FontFace::Song;
  c.style.color = kInk;
  return c;
}
}  // namespace

void PuzzleForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(puzzleCells, ControlKind::Image, "puzzleCells", &panel);
  for (int k = 0; k < kPuzzleExit; ++k) {
    Control& cell = puzzleCells[static_cast<std::size_t>(k)];
    // Cells are 660 wide in steps of 720, leaving gaps of 60 for the uprights. With nine columns,
    // index 10 is column 1 of row 1, at left 2640 and top 1440.
    cell.Place(1920 + 720 * (k % kPuzzleColumns), 360 + 1080 * (k / kPuzzleColumns), 660, 990);
    // Before the first deal every row shows the nine ranks of the first set.
    cell.Picture = SideGamePicture("11" + std::to_string(k % kPuzzleColumns + 1));
  }
  // It spans 8430 to 9090, between the grid's right edge at 8400 and the exit's own line at 9120.
  puzzleCells[kPuzzleExit].Place(8430, kRowFourTop, 660, 990);
  // This loop takes in the exit cell too, which the placing loop above leaves out.
  for (Control& cell : puzzleCells) cell.onClick = OnPuzzleCellClicked;

  // The table's size drives the loop, so puzzleGridLines needs at least as many elements as kGrid.
  for (std::size_t i = 0; i < kGrid.size(); ++i) {
    Control& line = r.Add(puzzleGridLines[i], ControlKind::Line, "puzzleGridLines", &panel);
    line.X1 = kGrid[i].x1;
    line.Y1 = kGrid[i].y1;
    line.X2 = kGrid[i].x2;
    line.Y2 = kGrid[i].y2;
  }

  AddLabel(r, puzzleClockCaption, "puzzleClockCaption", panel, 8760, 360, 1680, 10.5, "拼图游戏时间：");
  // AddLabel colours everything in kInk, so the red is set on the control it returns.
  AddLabel(r, puzzleClock, "puzzleClock", panel, 10440, 240, 1440, 21, "0").style.color = kRed;
  AddLabel(r, puzzleSetKey1, "puzzleSetKey1", panel, 8760, 720, 3000, 9, "数字键“1”，使用“条”作为背景");
  AddLabel(r, puzzleSetKey2, "puzzleSetKey2", panel, 8760, 1080, 3000, 9, "数字键“2”，使用“筒”作为背景");
  AddLabel(r, puzzleSetKey3, "puzzleSetKey3", panel, 8760, 1440, 3000, 9, "数字键“3”，使用“万”作为背景");
  AddLabel(r, puzzleRewardCaption, "puzzleRewardCaption", panel, 8760, 2040, 2040, 10.5, "本盘共赢取得分：");
  AddLabel(r, puzzleReward, "puzzleReward", panel, 9480, 2520, 1440, 18, "0").style.color = kRed;
  // On the brown of the panel under the grid, in a light ink.
  AddLabel(r, puzzleHowToPlay, "puzzleHowToPlay", panel, kGridLeft, kGridBottom + 180, 7320, 9,
           "玩法：按空格键开始新的一盘。用方向键把空位旁的牌推进空位，或直接点击空位旁的牌。"
           "每一列排成同一点数即得奖励，每张牌都回到原位得分更多；用时越短，奖励越高。")
      .Height = 1080;
  // The instructions run from 4860 to 5940, and this line starts below them at 6000. Its text
  // stays empty until ShowSideGameBests fills it.
  AddLabel(r, puzzleBestLabel, "puzzleBestLabel", panel, kGridLeft, kGridBottom + 1320, 7320, 9, "");
  // This has to follow the AddLabel calls, which would set the colour back to kInk.
  for (Control* c : {&puzzleHowToPlay, &puzzleBestLabel}) c->style.color = kCream;
  r.AddTimer(puzzleClockTimer, "puzzleClockTimer", 1000, false, OnPuzzleClockTick);
}
