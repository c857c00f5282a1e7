#include "sidegames/link_form.h"

void LinkForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(Image65, ControlKind::Image, "Image65", &panel);
  r.Add(Label66, ControlKind::Label, "Label66", &panel).Caption = "提示：选择牌";
  r.Add(Label69, ControlKind::Label, "Label69", &panel).Caption = " 240";
  r.AddTimer(Timer60, "Timer60", 1000, false, nullptr);
}
