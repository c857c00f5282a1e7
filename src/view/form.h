#pragma once
#include "view/advice_form.h"
#include "view/online_form.h"
#include "view/score_form.h"
#include "view/link_form.h"
#include "view/puzzle_form.h"
#include "view/chrome_form.h"
#include "view/form_registry.h"
#include "view/friends_form.h"
#include "view/menu_form.h"
#include "view/player_form.h"
#include "view/table_form.h"
#include "view/zoom_form.h"

// The window's controls as data. Each part lays out its own controls, in stacking order (later
// parts stand in front); the game binds their handlers once they stand.
class Form : public ChromeForm,
             public TableForm,
             public ScoreForm,
             public PuzzleForm,
             public LinkForm,
             public OnlineForm,
             public PlayerForm,
             public ZoomForm,
             public AdviceForm,
             public FriendsForm,
             public MenuForm {
 public:
  static constexpr double kClientWidth = 12030;
  static constexpr double kClientHeight = 9015;

  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::vector<Control*>& controls() const { return registry_.controls(); }
  const std::vector<Timer*>& timers() const { return registry_.timers(); }

 private:
  FormRegistry registry_;
};
