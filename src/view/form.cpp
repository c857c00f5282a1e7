#include "view/form.h"

Form::Form() {
  ChromeForm::Init(registry_);
  TableForm::Init(registry_);
  ScoreForm::Init(registry_);
  OnlineForm::Init(registry_, Picture12[0], Frame2);
  LinkForm::Init(registry_, Picture12[1]);
  PuzzleForm::Init(registry_, Picture12[2]);
  AdviceForm::Init(registry_);
}
