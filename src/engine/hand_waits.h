#pragma once
#include <coroutine>

#include "engine/question.h"
#include "engine/rule_answer.h"
#include "engine/table_play.h"

// The two moments a hand stops for the outside, awaited inside a Step.

// The paced pause between two moves; it passes at once when nothing paces the table.
struct PauseBetweenMoves {
  TablePlay& play;

  bool await_ready() const noexcept { return !play.paced; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> step) noexcept {
    play.run.stopped = &step.promise();
    play.run.wait = HandWait::Pause;
  }
  void await_resume() const noexcept {}
};

inline PauseBetweenMoves Pause(TablePlay& p) { return {p}; }

// A question for a seat: answered at once by the rule, or waited for when a person answers the
// seat. The person's question is numbered, and told to the events so the seat can be shown it.
struct SeatAsked {
  TablePlay& play;
  Question question;
  Answer ruled{};
  bool waited = false;

  bool await_ready() {
    if (play.waitsForPerson(question.seat)) return false;
    ruled = AnswerByRule(play.seats, play.table, question);
    return true;
  }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> step) {
    HandRun& run = play.run;
    waited = true;
    question.serial = ++run.serial;
    run.question = question;
    run.stopped = &step.promise();
    run.wait = HandWait::Answer;
    play.events.asked(play.table, question);
  }
  Answer await_resume() const { return waited ? play.run.answer : ruled; }
};

inline SeatAsked Ask(TablePlay& p, const Question& q) { return {p, q}; }
