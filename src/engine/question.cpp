/*
 * Checks an answer against its question: each claim needs its own offer flag, and a pass needs
 * some offer, so a seat that has only to discard cannot pass.
 */
#include "engine/question.h"

#include "core/hand_ops.h"

bool Allows(const Question& q, const Answer& a, const Table& t) {
  switch (a.move) {
    case AnswerMove::Discard:
      return q.discard && !a.tile.empty() && HoldsCopies(t.Hand[static_cast<std::size_t>(q.seat & 3)], a.tile, 1);
    case AnswerMove::Pong: return q.offer.pong;
    case AnswerMove::Kong: return q.offer.kong;
    case AnswerMove::Win: return q.offer.win;
    case AnswerMove::Pass: return q.offer.any();
    case AnswerMove::Ready: return false;
  }
  return false;
}
