#include "game/puzzle_game.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "game/game.h"
#include "core/numbers.h"
#include "core/shuffle.h"
#include "game/side_shared.h"
#include "game/player_page.h"

namespace {
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kKeyFirstSet = 49, kKeyLastSet = 51;
constexpr int kPictureSetStep = 20;

PuzzleId HomeId(int row, int column) { return std::to_string(row) + "1" + std::to_string(column); }

bool HoldsTile(const PuzzleId& cell) { return cell.view() > "10"; }

Control& CellImage(Game& g, int n) { return g.form.puzzleCells[static_cast<std::size_t>(n)]; }

void ShowCell(Game& g, int n) {
  const PuzzleId& id = g.puzzle.PuzzleCells[static_cast<std::size_t>(n)];
  CellImage(g, n).Picture = SideGamePicture(FormatPlainNumber(ParseLeadingNumber(id) + g.puzzle.PuzzlePictureOffset));
}

void ShowAllTiles(Game& g) {
  for (int n = 0; n <= kPuzzleExit; ++n) {
    if (HoldsTile(g.puzzle.PuzzleCells[static_cast<std::size_t>(n)])) ShowCell(g, n);
  }
}

// The empty cell moves by (dg, dh) when the key's condition holds; the tile it passes moves the other way.
struct Slide {
  int dg, dh;
};

bool SlideAllowed(int keyCode, int g, int h) {
  switch (keyCode) {
    case kKeyLeft: return g >= 1 && g <= (h == 4 ? 9 : 8);
    case kKeyUp: return h <= 3;
    case kKeyRight: return g >= 2 && g <= (h == 4 ? 10 : 9);
    case kKeyDown: return h >= 2 && g <= 9;
    default: return false;
  }
}

Slide SlideOf(int keyCode) {
  switch (keyCode) {
    case kKeyLeft: return {1, 0};
    case kKeyUp: return {0, 1};
    case kKeyRight: return {-1, 0};
    default: return {0, -1};
  }
}

void SlideTile(Game& g, int keyCode) {
  PuzzleState& s = g.puzzle;
  if (!SlideAllowed(keyCode, s.PuzzleGapColumn, s.PuzzleGapRow)) return;
  const int old = PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow);
  const Slide d = SlideOf(keyCode);
  s.PuzzleGapColumn += d.dg;
  s.PuzzleGapRow += d.dh;
  const int n = PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow);
  s.PuzzleCells[static_cast<std::size_t>(old)] = s.PuzzleCells[static_cast<std::size_t>(n)];
  s.PuzzleCells[static_cast<std::size_t>(n)] = kPuzzleEmpty;
  CellImage(g, n).Picture.clear();
  ShowCell(g, old);
}

bool ColumnsInOrder(const PuzzleState& s) {
  for (int c = 1; c <= kPuzzleColumns; ++c) {
    const std::string rank = "1" + std::to_string(c);
    for (int h = 1; h <= kPuzzleRows; ++h) {
      const PuzzleId& id = s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(c, h))];
      if (id.size() != 3 || id.view().substr(1) != rank) return false;
    }
  }
  return true;
}

bool ExactlyInOrder(const PuzzleState& s) {
  for (int h = 1; h <= kPuzzleRows; ++h) {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      if (s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(c, h))] != HomeId(h, c)) return false;
    }
  }
  return true;
}

int ColumnReward(double t) {
  if (t < 150) return 300;
  if (t < 200) return 200;
  if (t < 250) return 50;
  return 10;
}

int ExactReward(double t) {
  if (t < 150) return 900;
  if (t < 200) return 600;
  return 300;
}

void PayWin(Game& g, int reward) {
  Form& f = g.form;
  const long seconds = static_cast<long>(ParseLeadingNumber(f.puzzleClock.Caption));
  if (g.puzzle.PuzzleActive == 1 && KeepBestPuzzle(g.record, PuzzleTileSet(g), seconds)) KeepSideGameBest(g);
  g.puzzle.PuzzleActive = 0;
  f.puzzleReward.Caption = FormatPlainNumber(reward);
  f.TotalScore(0).Caption = FormatSignedNumber(AddReward(g, reward));
  f.puzzleClockTimer.Enabled = false;
}
}  // namespace

void ScramblePuzzle(Game& g) {
  PuzzleState& s = g.puzzle;
  std::array<PuzzleId, kPuzzleExit - 1> pool{};
  std::size_t k = 0;
  for (int h = 1; h <= kPuzzleRows; ++h) {
    for (int c = 1; c <= kPuzzleColumns && k < pool.size(); ++c) pool[k++] = HomeId(h, c);
  }
  ShuffleDeck<PuzzleId>(pool, std::span(s.PuzzleCells).first(pool.size()), g.random, 34.0F);
  s.PuzzleCells[kPuzzleExit - 1] = HomeId(kPuzzleRows, kPuzzleColumns);
  s.PuzzleCells[kPuzzleExit] = kPuzzleEmpty;
  s.PuzzleGapColumn = kPuzzleColumns + 1;
  s.PuzzleGapRow = kPuzzleRows;
}

void PuzzleStart(Game& g) {
  ScramblePuzzle(g);
  ShowAllTiles(g);
  CellImage(g, kPuzzleExit).Picture.clear();
  g.form.puzzleClock.Caption = "0";
  g.form.puzzleClockTimer.Start();
  g.puzzle.PuzzleActive = 1;
}

void PuzzleKey(Game& g, int keyCode) {
  if (keyCode >= kKeyFirstSet && keyCode <= kKeyLastSet) {
    g.puzzle.PuzzlePictureOffset = static_cast<std::int16_t>((keyCode - kKeyFirstSet) * kPictureSetStep);
    ShowAllTiles(g);
    ShowSideGameBests(g);
  } else {
    SlideTile(g, keyCode);
  }
}

namespace {
// The arrow key that moves the tile of cell n into the gap, 0 when it does not stand beside it.
int KeyMovingCell(const PuzzleState& s, int n) {
  const int column = n == kPuzzleExit ? kPuzzleColumns + 1 : n % kPuzzleColumns + 1;
  const int row = n == kPuzzleExit ? kPuzzleRows : n / kPuzzleColumns + 1;
  const int dc = column - s.PuzzleGapColumn, dr = row - s.PuzzleGapRow;
  if (dr == 0 && dc == 1) return kKeyLeft;
  if (dr == 0 && dc == -1) return kKeyRight;
  if (dc == 0 && dr == 1) return kKeyUp;
  if (dc == 0 && dr == -1) return kKeyDown;
  return 0;
}
}  // namespace

void OnPuzzleCellClicked(Game& g, int n) {
  if (g.puzzle.PuzzleActive != 1 || n < 0 || n > kPuzzleExit) return;
  const int key = KeyMovingCell(g.puzzle, n);
  if (key == 0) return;
  PuzzleKey(g, key);
  PuzzleWinTests(g);
}

void PuzzleWinTests(Game& g) {
  const PuzzleState& s = g.puzzle;
  if (s.PuzzleActive != 1 || s.PuzzleGapColumn != kPuzzleColumns + 1 || s.PuzzleGapRow != kPuzzleRows) return;
  const double t = ParseLeadingNumber(g.form.puzzleClock.Caption);
  // An exact board passes both tests in the same key press and is paid for both.
  if (ColumnsInOrder(s)) PayWin(g, ColumnReward(t));
  if (ExactlyInOrder(s)) PayWin(g, ExactReward(t));
}

int PuzzleTileSet(const Game& g) { return std::clamp(g.puzzle.PuzzlePictureOffset / kPictureSetStep, 0, 2); }

void OnPuzzleClockTick(Game& g) {
  g.form.puzzleClock.Caption = FormatSignedNumber(ParseLeadingNumber(g.form.puzzleClock.Caption) + 1);
}
