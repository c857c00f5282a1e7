/*
 * Turns a question into one answer by testing win, kong, pong and discard in that order and
 * returning the first that holds.
 */
#include "engine/rule_answer.h"

#include "core/hand_ops.h"

namespace {
Answer Discard(SeatChoices& rule, const Table& t, int seat) {
  const int position = rule.discardPosition(t, seat);
  return {.move = AnswerMove::Discard, .tile = TileAt(t.Hand[static_cast<std::size_t>(seat & 3)], position), .position = position};
}
}  // namespace

Answer AnswerByRule(SeatChoices& rule, const Table& t, const Question& q) {
  // A claim is taken without asking the rule; on the own turn a refused win falls through to the
  // tests below.
  if (q.offer.win && (q.claim || rule.takesOwnWin(t, q.seat))) return MoveAnswer(AnswerMove::Win);
  if (q.offer.kong && (q.claim || rule.takesOwnKong(t, q.seat))) return MoveAnswer(AnswerMove::Kong);
  if (q.offer.pong) return MoveAnswer(AnswerMove::Pong);
  if (q.discard) return Discard(rule, t, q.seat);
  return MoveAnswer(AnswerMove::Pass);
}
