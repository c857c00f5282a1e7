#pragma once
#include "view/control.h"
#include "view/form_registry.h"

inline constexpr double kOfferFrameWidth = 45;

// The settlement frame and the score board beside each seat.
struct ScoreForm {
  Control settlementFrame;
  ControlArray<4> seatTitles;     // "己方" .. "北方"
  ControlArray<4> columnHeaders;  // over the four score columns
  ControlArray<16> scoreCells;    // HandScore 0..3, TotalScore 4..7, RunScore 8..11, ResultRemark 12..15
  ControlArray<9> gridLines;      // five rows, then four columns
  Control heavyLine;
  Control winTileImage;
  ControlArray<14> winnerRowTiles;
  Control ownHandResult, rightHandResult, topHandResult, leftHandResult;  // HandResult of seats 0..3
  ControlArray<12> scoreBoardLabels;
  Control drawMarkerLeft, drawMarkerRight, drawMarkerTop, drawMarkerBottom;  // beside the seat to draw
  ControlArray<4> offerFrameBars;  // left, right, top, bottom round the discard the player may claim
  Timer scoreBoardTimer;

  void Init(FormRegistry& r);

  Control& HandScore(int seat) { return scoreCells[static_cast<std::size_t>(seat)]; }
  Control& TotalScore(int seat) { return scoreCells[static_cast<std::size_t>(4 + seat)]; }
  Control& RunScore(int seat) { return scoreCells[static_cast<std::size_t>(8 + seat)]; }
  Control& ResultRemark(int seat) { return scoreCells[static_cast<std::size_t>(12 + seat)]; }
  Control& HandResult(int seat) {
    Control* boxes[] = {&ownHandResult, &rightHandResult, &topHandResult, &leftHandResult};
    return *boxes[seat];
  }
  const Control& HandResult(int seat) const { return const_cast<ScoreForm*>(this)->HandResult(seat); }
  Area WinnerRow() { return winnerRowTiles; }
};
