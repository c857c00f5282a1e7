#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The player's row of buttons (sound, record, zoom, language) in the screen settings frame, twips.
inline constexpr double kPlayerRowTop = 1695;

// The player's own things: the sound and language switches and the record button among the screen settings,
// the record frame over the table, and the sign that covers the table while it is paused.
struct PlayerForm {
  Control soundButton;
  Control recordButton;
  Control LanguageButton;
  Control recordFrame;
  Control recordSummary;
  ControlArray<2> recordDays;  // two columns of days, newest first
  Control recordResetButton;
  Control recordConfirm;  // the question the reset asks first
  Control recordResetYesButton;
  Control recordResetNoButton;
  Control recordCloseButton;
  Control pauseSign;

  void Init(FormRegistry& r, Control& screenSettings);
};
