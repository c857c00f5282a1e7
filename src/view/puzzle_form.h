#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The sliding puzzle's panel.
struct PuzzleForm {
  static constexpr int kCellColumns = 9;
  ControlArray<37> puzzleCells;  // cells 0..35 by rows of nine, 36 the exit cell
  // The cell grid: ten uprights, five cross lines and the short upright closing the exit cell.
  ControlArray<16> puzzleGridLines;
  Control puzzleClock;                                  // elapsed seconds
  Control puzzleClockCaption;                           // "拼图游戏时间："
  Control puzzleSetKey1, puzzleSetKey2, puzzleSetKey3;  // the keys that choose a picture set
  Control puzzleRewardCaption;                          // "本盘共赢取得分："
  Control puzzleReward;                                 // of the last win
  Control puzzleHowToPlay;
  Control puzzleBestLabel;  // the quickest board of the tile set shown
  Timer puzzleClockTimer;

  void Init(FormRegistry& r, Control& panel);
};
