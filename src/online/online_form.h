#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The announcement ticker and the member panel with its browser.
struct OnlineForm {
  Control Label41;  // ticker
  Control Text24;   // member name
  Control Text25;   // member address
  Control Text26;   // member phone
  Control Text27;   // member number
  Timer Timer6;     // member-page countdown
  Timer Timer7;     // ticker scroll
  Timer Timer8;     // connect and report

  void Init(FormRegistry& r, Control& settingsPanel, Control& screenFrame);
};
