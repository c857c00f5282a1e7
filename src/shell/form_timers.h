#pragma once
#include <QObject>
#include <vector>

#include "view/control.h"

class QTimer;

// One Qt timer per Form timer, started, stopped and re-timed from the Form's fields by sync().
class FormTimers final : public QObject {
 public:
  FormTimers(Game& game, const std::vector<Timer*>& timers);

  void sync();

 private:
  struct Slot {
    Timer* timer = nullptr;
    QTimer* qtimer = nullptr;
    bool running = false;
    int interval = 0;
    int starts = 0;
    bool ticking = false;  // its handler is running; a tick that comes meanwhile is dropped
    bool held = false;     // stopped by the table's pause
    int resumeIn = 0;      // ms its interval had left when the pause came
  };
  void tick(std::size_t i);
  // The pause stops a timer with what is left of its interval; the end of the pause runs out
  // that rest before the full intervals go on.
  void hold(Slot& s, bool held);

  Game& game_;
  std::vector<Slot> slots_;
};
