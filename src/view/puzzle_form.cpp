/*
 * Builds the sliding puzzle's panel: 36 picture cells in four rows of nine, an exit cell at the
 * right end of the lowest row, the ruled lines round them, and the texts beside and below. Init
 * registers each control under the panel and then sets its place and content, taking the line ends
 * and the texts from two constant tables. Cells and lines are computed separately, so a change to
 * the cell pitch must be made in both.
 */
#include "view/puzzle_form.h"

#include <array>
#include <string>

#include "view/side_pictures.h"

namespace {
constexpr std::uint32_t kInk = 0x000080;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kCream = 0xF5E6C8;
constexpr double kGridLeft = 1800;
constexpr double kGridRight = 8400;
constexpr double kExitRight = 9120;
constexpr double kGridTop = 240;
constexpr double kGridBottom = 4680;
// Shared by a cross line, the upright that closes the exit cell and the exit cell itself, so these
// move together.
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

// The member pointer lets a constant table name a control of whichever PuzzleForm is being built.
struct LabelSpec {
  Control PuzzleForm::*label;
  const char* name;
  double left, top, width, pt;
  std::uint32_t color;
  const char* text;
};
// On the brown of the panel under the grid, in a light ink.
constexpr LabelSpec kLabels[] = {
    {&PuzzleForm::puzzleClockCaption, "puzzleClockCaption", 8760, 360, 1680, 10.5, kInk, "拼图游戏时间："},
    {&PuzzleForm::puzzleClock, "puzzleClock", 10440, 240, 1440, 21, kRed, "0"},
    {&PuzzleForm::puzzleSetKey1, "puzzleSetKey1", 8760, 720, 3000, 9, kInk, "数字键“1”，使用“条”作为背景"},
    {&PuzzleForm::puzzleSetKey2, "puzzleSetKey2", 8760, 1080, 3000, 9, kInk, "数字键“2”，使用“筒”作为背景"},
    {&PuzzleForm::puzzleSetKey3, "puzzleSetKey3", 8760, 1440, 3000, 9, kInk, "数字键“3”，使用“万”作为背景"},
    {&PuzzleForm::puzzleRewardCaption, "puzzleRewardCaption", 8760, 2040, 2040, 10.5, kInk, "本盘共赢取得分："},
    {&PuzzleForm::puzzleReward, "puzzleReward", 9480, 2520, 1440, 18, kRed, "0"},
    {&PuzzleForm::puzzleHowToPlay, "puzzleHowToPlay", kGridLeft, kGridBottom + 180, 7320, 9, kCream,
     "玩法：按空格键开始新的一盘。用方向键把空位旁的牌推进空位，或直接点击空位旁的牌。"
     "每一列排成同一点数即得奖励，每张牌都回到原位得分更多；用时越短，奖励越高。"},
    {&PuzzleForm::puzzleBestLabel, "puzzleBestLabel", kGridLeft, kGridBottom + 1320, 7320, 9, kCream, ""}};

void AddLabel(FormRegistry& r, PuzzleForm& f, Control& panel, const LabelSpec& s) {
  Control& c = r.Add(f.*s.label, ControlKind::Label, s.name, &panel);
  // A point is 20 twips and a line gets one and a half times the type size: 10.5 pt gives a height
  // of 315.
  c.Place(s.left, s.top, s.width, s.pt * 20 * 1.5);
  c.Caption = s.text;
  c.style.fontPt = s.pt;
  c.style.bold = true;
  c.style.face = FontFace::Song;
  c.style.color = s.color;
}
}  // namespace

void PuzzleForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(puzzleCells, ControlKind::Image, "puzzleCells", &panel);
  const int exit = static_cast<int>(puzzleCells.size()) - 1;
  // Stops short of the last cell, which gets its own place below and no picture here. For k = 10
  // the column is 1 and the row is 1, giving left 2640 and top 1440, right on the ruled lines.
  for (int k = 0; k < exit; ++k) {
    Control& cell = puzzleCells[static_cast<std::size_t>(k)];
    cell.Place(1920 + 720 * (k % kCellColumns), 360 + 1080 * (k / kCellColumns), 660, 990);
    // Before the first deal every row shows the nine ranks of the first set.
    cell.Picture = SideGamePicture("11" + std::to_string(k % kCellColumns + 1));
  }
  puzzleCells.back().Place(8430, kRowFourTop, 660, 990);

  // The same index runs through kGrid and puzzleGridLines, so both must keep 16 entries.
  for (std::size_t i = 0; i < kGrid.size(); ++i) {
    Control& line = r.Add(puzzleGridLines[i], ControlKind::Line, "puzzleGridLines", &panel);
    line.X1 = kGrid[i].x1;
    line.Y1 = kGrid[i].y1;
    line.X2 = kGrid[i].x2;
    line.Y2 = kGrid[i].y2;
  }

  for (const LabelSpec& label : kLabels) AddLabel(r, *this, panel, label);
  // AddLabel gave this text the height of one line, 270; it needs several. 1080 makes room for
  // four and ends at 5940, just above puzzleBestLabel at 6000. It has to follow the loop, which
  // would otherwise set the height again.
  puzzleHowToPlay.Height = 1080;
  r.AddTimer(puzzleClockTimer, "puzzleClockTimer", 1000, false);
}
