#include "view/form.h"

#include "engine/table_keys.h"

Form::Form() {
  ChromeForm::Init(registry_);
  TableForm::Init(registry_);
  ScoreForm::Init(registry_);
  OnlineForm::Init(registry_, Picture12[0], Frame2);
  LinkForm::Init(registry_, Picture12[1]);
  PuzzleForm::Init(registry_, Picture12[2]);
  PlayerForm::Init(registry_, Frame2);
  ZoomForm::Init(registry_, Frame2);
  ShowKeysInToolTips(*this);
  AdviceForm::Init(registry_);
}
