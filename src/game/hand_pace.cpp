#include "game/hand_pace.h"

#include "engine/hand_driver.h"
#include "engine/table_play.h"
#include "game/game.h"
#include "game/pause.h"

// At speed 0 the pauses pass at once: the hand runs on to the player's next answer.
void PaceHand(Game& g) {
  const int ms = kPauseMsPerSpeedStep * SpeedSetting(g);
  while (ms <= 0 && g.play.run.wait == HandWait::Pause) ResumeAfterPause(g.play);
  if (g.play.run.wait != HandWait::Pause) return;
  g.form.paceTimer.Interval = ms;
  g.form.paceTimer.Start();
}

void PlayDealtHand(Game& g) {
  // A closing program starts no hand.
  if (g.host.quitting()) return;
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
