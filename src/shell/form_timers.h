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
  };
  void tick(std::size_t i);

  Game& game_;
  std::vector<Slot> slots_;
};
