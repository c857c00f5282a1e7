#pragma once
#include <cstdint>

#include "engine/question.h"
#include "engine/step.h"
#include "engine/table_play.h"

// How the drivers move a hand on: start it, and after each stop resume it once its pause is
// over or give the answer it waits for. Every call returns as soon as the hand stops again;
// p.run.wait says for what.
// A dealt hand from its first draw; a hand still held is stopped first.
void StartHand(TablePlay& p);
// The rest of a hand from the seat's discard of the tile at `position` (the hint's play-outs).
void StartHandAfterDiscard(TablePlay& p, int seat, int position);
void ResumeAfterPause(TablePlay& p);
// The answer to the open question, taken only from its seat, with its serial and as the
// question allows; false, and nothing changes, otherwise.
bool AnswerQuestion(TablePlay& p, int seat, std::uint32_t serial, const Answer& a);
// Why AnswerQuestion would refuse that answer, for a peer that is told the reason.
enum class Refusal { None, NotAsked, OtherQuestion, NotAllowed };
Refusal WhyRefused(const TablePlay& p, int seat, std::uint32_t serial, const Answer& a);
// The open question answered by the seats' rule: a person who did not answer in time, or left.
void AnswerByRuleNow(TablePlay& p);
// Stops stepping the hand for good, where it stands.
void StopHand(TablePlay& p);
// Steps the hand started to its end at once, the rule answering every question left open.
void PlayToEnd(TablePlay& p);
// The question open to the person at `seat`, or none.
const Question* OpenQuestionFor(const TablePlay& p, int seat);

// Runs the hand just put in p.run.hand up to its first stop.
void RunHeldHand(TablePlay& p);
// Runs the step `entry()` makes as the hand (part of a hand, in tests): a hand still held is
// stopped first, so the new one's frames stack from the bottom.
template <typename Entry>
void StartStep(TablePlay& p, Entry entry) {
  StopHand(p);
  p.run.hand.emplace(entry());
  RunHeldHand(p);
}
