#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The player's row of buttons (sound, record, zoom, language) in the screen settings frame, twips.
inline constexpr double kPlayerRowTop = 1695;

// The player's own things: the sound and language switches and the record button among the screen settings,
// the record frame over the table, and the sign that covers the table while it is paused.
struct PlayerForm {
  Control SoundButton;
  Control RecordButton;
  Control LanguageButton;
  Control RecordFrame;
  Control RecordSummary;
  ControlArray<2> RecordDays;  // two columns of days, newest first
  Control RecordReset;
  Control RecordConfirm;  // the question the reset asks first
  Control RecordResetYes;
  Control RecordResetNo;
  Control RecordClose;
  Control PauseSign;

  void Init(FormRegistry& r, Control& screenSettings);
};
