#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The sliding puzzle's panel.
struct PuzzleForm {
  ControlArray<37> Image55;  // cells 0..35 by rows of nine, 36 the exit cell
  // The cell grid: ten uprights, five cross lines and the short upright closing the exit cell.
  Control Line13, Line14, Line15, Line16, Line17, Line18, Line19, Line20, Line21, Line22, Line23, Line24,
      Line25, Line26, Line27, Line28;
  Control Label30;  // elapsed seconds
  Control Label31;  // "拼图游戏时间："
  Control Label32, Label33, Label34;  // picture-set key hints
  Control Label35;  // "本盘共赢取得分："
  Control Label36;  // reward of the last win
  Timer Timer5;

  void Init(FormRegistry& r, Control& panel);
};
