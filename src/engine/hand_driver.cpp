/*
 * Carries a hand from one stop to the next. A step that stops leaves its frame in run.stopped and
 * the reason in run.wait; the call matching that reason resumes it through RunFrom, which comes
 * back at the next stop. Resuming or answering for another reason changes nothing.
 */
#include "engine/hand_driver.h"

#include "engine/rule_answer.h"
#include "engine/table_play.h"
#include "engine/turn_loop.h"

namespace {
// Resumes the stopped step; each step that ends hands on to the one that awaits it, until one
// stops again or the outermost has ended.
void RunFrom(TablePlay& p, StepFrame* frame) {
  HandRun& run = p.run;
  // Cleared before resuming, since a step that stops again sets both anew and a finished hand must
  // leave neither.
  run.wait = HandWait::Nothing;
  run.stopped = nullptr;
  while (frame != nullptr) {
    frame->self.resume();
    if (!frame->self.done()) return;
    frame = frame->caller;
  }
  run.hand.reset();
}

}  // namespace

void RunHeldHand(TablePlay& p) { RunFrom(p, &p.run.hand->frame()); }

void StartHand(TablePlay& p) {
  StartStep(p, [&p] { return PlayHand(p); });
}

void StartHandAfterDiscard(TablePlay& p, int seat, int position) {
  StartStep(p, [&] { return PlayHandAfterDiscard(p, seat, position); });
}

void ResumeAfterPause(TablePlay& p) {
  if (p.run.wait == HandWait::Pause) RunFrom(p, p.run.stopped);
}

Refusal WhyRefused(const TablePlay& p, int seat, std::uint32_t serial, const Answer& a) {
  const Question* q = OpenQuestionFor(p, seat);
  if (q == nullptr) return Refusal::NotAsked;
  if (q->serial != serial) return Refusal::OtherQuestion;
  return Allows(*q, a, p.table) ? Refusal::None : Refusal::NotAllowed;
}

bool AnswerQuestion(TablePlay& p, int seat, std::uint32_t serial, const Answer& a) {
  if (WhyRefused(p, seat, serial, a) != Refusal::None) return false;
  // Stored first, because the resumed step reads it at once.
  p.run.answer = a;
  RunFrom(p, p.run.stopped);
  return true;
}

void AnswerByRuleNow(TablePlay& p) {
  if (p.run.wait != HandWait::Answer) return;
  p.run.answer = AnswerByRule(p.seats, p.table, p.run.question);
  RunFrom(p, p.run.stopped);
}

void StopHand(TablePlay& p) {
  p.run.hand.reset();
  p.run.stopped = nullptr;
  p.run.wait = HandWait::Nothing;
}

void PlayToEnd(TablePlay& p) {
  for (;;) {
    switch (p.run.wait) {
      case HandWait::Nothing: return;
      case HandWait::Pause: ResumeAfterPause(p); break;
      case HandWait::Answer: AnswerByRuleNow(p); break;
    }
  }
}

const Question* OpenQuestionFor(const TablePlay& p, int seat) {
  // The question stays in run after its answer, so the wait tells whether it is still open.
  return p.run.wait == HandWait::Answer && p.run.question.seat == seat ? &p.run.question : nullptr;
}
