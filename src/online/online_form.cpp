#include "online/online_form.h"

void OnlineForm::Init(FormRegistry& r, Control& settingsPanel, Control&) {
  r.Add(Label41, ControlKind::Label, "Label41").Place(0, 120, 12780, 180);
  for (Control* box : {&Text24, &Text25, &Text26, &Text27}) r.Add(*box, ControlKind::TextBox, "Text", &settingsPanel);
  r.AddTimer(Timer6, "Timer6", 0, true, nullptr);
  r.AddTimer(Timer7, "Timer7", 100, true, nullptr);
  r.AddTimer(Timer8, "Timer8", 30000, true, nullptr);
}
