#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The announcement ticker and the member panel with its browser.
struct OnlineForm {
  Control Label41;  // ticker
  // Member frame on the settings panel.
  Control Frame3;
  Control Label44;  // caption of the name box
  Control Text24;   // member name
  Control Label45;  // caption of the phone box
  Control Text26;   // member phone
  Control Label46;  // caption of the address box
  Control Text25;   // member address
  Control Label47;  // caption of the member number box
  Control Text27;   // member number
  Control Label48;  // note
  Control Command9;  // sign up
  // In the screen-settings frame.
  Control Command10;  // switch between the local page and the score page
  Control Label37;    // countdown, whole seconds
  Control Label38;    // what the countdown leads to
  // Caption: the address last navigated to; Value counts navigations, so going to the same
  // address again is still a navigation.
  Control WebBrowser1;
  Timer Timer6;  // member-page countdown
  Timer Timer7;  // ticker scroll
  Timer Timer8;  // connect and report

  void Init(FormRegistry& r, Control& settingsPanel, Control& screenFrame);
};
