/*
 * Passes one registry through the parts' Init calls in turn, so their order here becomes the order
 * in which controls are created and stacked.
 */
#include "view/form.h"

Form::Form() {
  ChromeForm::Init(registry_);
  TableForm::Init(registry_);
  ScoreForm::Init(registry_);
  OnlineForm::Init(registry_, sidePanels[0], screenSettingsFrame);
  LinkForm::Init(registry_, sidePanels[1]);
  PuzzleForm::Init(registry_, sidePanels[2]);
  PlayerForm::Init(registry_, screenSettingsFrame);
  ZoomForm::Init(registry_, screenSettingsFrame);
  AdviceForm::Init(registry_);
  FriendsForm::Init(registry_);
  MenuForm::Init(registry_);
}
