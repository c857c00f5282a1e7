#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The settlement frame and the score board beside each seat.
struct ScoreForm {
  Control Frame1;
  ControlArray<4> SeatTitle;     // "己方" .. "北方"
  ControlArray<4> ColumnHeader;  // over the four score columns
  ControlArray<16> Label20;  // HandScore 0..3, TotalScore 4..7, RunScore 8..11, ResultRemark 12..15
  ControlArray<9> GridLine;  // five rows, then four columns
  Control HeavyLine;
  Control Image16;           // WinTileImage
  ControlArray<14> Image17;  // WinnerRow
  Control Text19, Text20, Text21, Text22;  // HandResult of seats 0..3
  ControlArray<12> Label22;  // score board
  Control Picture4, Picture5, Picture6, Picture7;  // drawn-tile marker: left, right, top, bottom
  Timer Timer4;              // score board refresh

  void Init(FormRegistry& r);

  Control& HandScore(int seat) { return Label20[static_cast<std::size_t>(seat)]; }
  Control& TotalScore(int seat) { return Label20[static_cast<std::size_t>(4 + seat)]; }
  Control& RunScore(int seat) { return Label20[static_cast<std::size_t>(8 + seat)]; }
  Control& ResultRemark(int seat) { return Label20[static_cast<std::size_t>(12 + seat)]; }
  Control& HandResult(int seat);
  const Control& HandResult(int seat) const { return const_cast<ScoreForm*>(this)->HandResult(seat); }
  Area WinnerRow() { return Image17; }
};
