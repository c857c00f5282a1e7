#include "game/hand_pace.h"

#include <algorithm>

#include "engine/hand_driver.h"
#include "engine/table_play.h"
#include "game/game.h"
#include "game/pause.h"

namespace {
// At speed 0 the pause still lets the events waiting meanwhile through, as the shortest timer.
void PaceHand(Game& g) {
  Timer& pace = g.form.paceTimer;
  if (g.play.run.wait != HandWait::Pause) return;
  pace.Interval = std::max(1, kPauseMsPerSpeedStep * SpeedSetting(g));
  pace.Start();
}
}  // namespace

void PlayDealtHand(Game& g) {
  StartHand(g.play);
  PaceHand(g);
}

void AnswerAtWindow(Game& g, const Answer& a) {
  const Question* q = PlayerQuestion(g);
  if (q == nullptr || !AnswerQuestion(g.play, 0, q->serial, a)) return;
  PaceHand(g);
}

void OnPaceTimerTick(Game& g) {
  g.form.paceTimer.Enabled = false;
  ResumeAfterPause(g.play);
  PaceHand(g);
}

const Question* PlayerQuestion(const Game& g) { return OpenQuestionFor(g.play, 0); }
