/*
 * Registers the settlement frame, its score labels, the score board labels and the 100 ms timer,
 * with their starting captions.
 */
#include "scoring/score_form.h"

void ScoreForm::Init(FormRegistry& r) {
  r.Add(Frame1, ControlKind::Frame, "Frame1").Place(2760, 3120, 6255, 3135);
  Frame1.Visible = false;
  r.AddArray(Label20, ControlKind::Label, "Label20", &Frame1);
  for (int i = 0; i < 4; ++i) {
    // Labels 12 to 15 get no caption here.
    Label20[static_cast<std::size_t>(i)].Caption = " 0";
    Label20[static_cast<std::size_t>(4 + i)].Caption = "8000";
    Label20[static_cast<std::size_t>(8 + i)].Caption = "0";
  }
  r.AddArray(Label22, ControlKind::Label, "Label22");
  r.AddTimer(Timer4, "Timer4", 100, true, nullptr);
}
