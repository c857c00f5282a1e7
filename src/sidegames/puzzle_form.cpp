/*
 * Registers the cell pictures and two labels starting at "0" under the panel, plus a timer without
 * a handler.
 */
#include "sidegames/puzzle_form.h"

void PuzzleForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(Image55, ControlKind::Image, "Image55", &panel);
  r.Add(Label30, ControlKind::Label, "Label30", &panel).Caption = "0";
  r.Add(Label36, ControlKind::Label, "Label36", &panel).Caption = "0";
  r.AddTimer(Timer5, "Timer5", 1000, false, nullptr);
}
