/*
 * Runs the sliding puzzle on the form: a key or click becomes a PuzzleSlide, the board in g.puzzle
 * changes, and the two cells involved are redrawn. PuzzleStart must come first, since it deals the
 * board, zeroes the clock and sets PuzzleActive to 1. A click runs the win tests itself, while
 * PuzzleKey leaves them to its caller. The elapsed time lives in the clock's caption, which the
 * tick raises and the win tests read.
 */
#include "game/puzzle_game.h"

#include <optional>

#include "core/numbers.h"
#include "game/game.h"
#include "game/player_page.h"
#include "game/side_shared.h"
#include "sidegames/puzzle_deal.h"
#include "sidegames/puzzle_slide.h"
#include "sidegames/puzzle_wins.h"

namespace {
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;
constexpr int kKeyFirstSet = 49, kKeyLastSet = 51;

Control& CellImage(Game& g, int n) { return g.form.puzzleCells[static_cast<std::size_t>(n)]; }

void ShowCell(Game& g, int n) {
  const PuzzleId& id = g.puzzle.PuzzleCells[static_cast<std::size_t>(n)];
  // The tile's number plus the current set's offset names the picture, so switching sets leaves
  // the cells themselves unchanged.
  CellImage(g, n).Picture = SideGamePicture(FormatPlainNumber(ParseLeadingNumber(id) + g.puzzle.PuzzlePictureOffset));
}

void ShowAllTiles(Game& g) {
  for (int n = 0; n <= kPuzzleExit; ++n) {
    if (PuzzleHoldsTile(g.puzzle.PuzzleCells[static_cast<std::size_t>(n)])) ShowCell(g, n);
  }
}

std::optional<PuzzleSlide> SlideOfKey(int keyCode) {
  switch (keyCode) {
    case kKeyLeft: return PuzzleSlide::Left;
    case kKeyUp: return PuzzleSlide::Up;
    case kKeyRight: return PuzzleSlide::Right;
    case kKeyDown: return PuzzleSlide::Down;
    default: return std::nullopt;
  }
}

void SlideTile(Game& g, PuzzleSlide slide) {
  PuzzleState& s = g.puzzle;
  // The gap's place before the slide is where the tile ends up, so it has to be read before
  // SlidePuzzleTile moves the gap.
  const int filled = PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow);
  if (!SlidePuzzleTile(s, slide)) return;
  CellImage(g, PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow)).Picture.clear();
  ShowCell(g, filled);
}

void PayWin(Game& g, int reward) {
  Form& f = g.form;
  const long seconds = static_cast<long>(ParseLeadingNumber(f.puzzleClock.Caption));
  // The best time is kept on the first payout only: an exact board pays twice, and by the second
  // call PuzzleActive is already 0. The reward caption then shows the second amount, while the
  // total holds both.
  if (g.puzzle.PuzzleActive == 1 && KeepBestPuzzle(g.record, PuzzleTileSet(g), seconds)) KeepSideGameBest(g);
  g.puzzle.PuzzleActive = 0;
  f.puzzleReward.Caption = FormatPlainNumber(reward);
  f.TotalScore(0).Caption = FormatSignedNumber(AddReward(g, reward));
  f.puzzleClockTimer.Enabled = false;
}
}  // namespace

void PuzzleStart(Game& g) {
  ScramblePuzzle(g.puzzle, g.random);
  ShowAllTiles(g);
  // ShowAllTiles skips cells without a tile, so a picture left here by an earlier game would stay.
  CellImage(g, kPuzzleExit).Picture.clear();
  g.form.puzzleClock.Caption = "0";
  g.form.puzzleClockTimer.Start();
  g.puzzle.PuzzleActive = 1;
}

void PuzzleKey(Game& g, int keyCode) {
  if (keyCode >= kKeyFirstSet && keyCode <= kKeyLastSet) {
    // Key 49 gives offset 0, key 50 one step and key 51 two steps.
    g.puzzle.PuzzlePictureOffset = static_cast<std::int16_t>((keyCode - kKeyFirstSet) * kPuzzlePictureSetStep);
    ShowAllTiles(g);
    ShowSideGameBests(g);
  } else if (const auto slide = SlideOfKey(keyCode)) {
    SlideTile(g, *slide);
  }
}

void OnPuzzleCellClicked(Game& g, int n) {
  if (g.puzzle.PuzzleActive != 1) return;
  const auto slide = SlideMovingCell(g.puzzle, n);
  if (!slide) return;
  SlideTile(g, *slide);
  PuzzleWinTests(g);
}

void PuzzleWinTests(Game& g) {
  const PuzzleState& s = g.puzzle;
  if (s.PuzzleActive != 1 || !PuzzleGapAtExit(s)) return;
  const double t = ParseLeadingNumber(g.form.puzzleClock.Caption);
  // An exact board passes both tests in the same key press and is paid for both.
  if (PuzzleColumnsInOrder(s)) PayWin(g, PuzzleColumnReward(t));
  if (PuzzleExactlyInOrder(s)) PayWin(g, PuzzleExactReward(t));
}

int PuzzleTileSet(const Game& g) { return PuzzleTileSetOf(g.puzzle); }

void OnPuzzleClockTick(Game& g) {
  g.form.puzzleClock.Caption = FormatSignedNumber(ParseLeadingNumber(g.form.puzzleClock.Caption) + 1);
}
