#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The announcement ticker and the member panel with its browser.
struct OnlineForm {
  Control tickerLabel;
  // Member frame on the settings panel.
  Control memberFrame;
  Control memberNameCaption;
  Control memberNameBox;
  Control memberPhoneCaption;
  Control memberPhoneBox;
  Control memberAddressCaption;
  Control memberAddressBox;
  Control memberNumberCaption;
  Control memberNumberBox;
  Control memberNote;
  Control signUpButton;
  // In the screen-settings frame.
  Control pageSwitchButton;      // between the local page and the score page
  Control pageCountdown;         // whole seconds
  Control pageCountdownCaption;  // what the countdown leads to
  // Caption: the address last navigated to; Value counts navigations, so going to the same
  // address again is still a navigation.
  Control memberBrowser;
  Timer pageCountdownTimer;
  Timer tickerTimer;  // scrolls the ticker
  Timer reportTimer;  // connects and reports the score

  void Init(FormRegistry& r, Control& settingsPanel, Control& screenFrame);
};
