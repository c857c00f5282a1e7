#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The settlement frame and the score board beside each seat.
struct ScoreForm {
  Control Frame1;
  ControlArray<16> Label20;  // HandScore 0..3, TotalScore 4..7, RunScore 8..11, ResultRemark 12..15
  ControlArray<12> Label22;  // score board
  Timer Timer4;              // score board refresh

  void Init(FormRegistry& r);
};
