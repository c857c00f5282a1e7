#pragma once
#include <string_view>

#include "core/table.h"
#include "engine/question.h"

enum class MeldKind { Pong, ExposedKong, ConcealedKong, AddedKong };
enum class TableSound { Pong, Kong };

// What the table tells the outside as a hand is played. The window draws each event on its Form;
// self-play and the hint's play-outs listen to none of it.
class TableEvents {
 public:
  virtual ~TableEvents() = default;

  // Dealt, with the wall broken open at t.BreakDie.
  virtual void dealt(const Table&) {}
  // An ordinary draw from t.WallPos - 1, or a replacement draw from `slot` after a kong.
  virtual void drew(const Table&, int /*seat*/) {}
  virtual void drewReplacement(const Table&, int /*seat*/, int /*slot*/) {}
  // t.LastDiscard by t.LastDiscarder, the t.DiscardCount-th of the hand.
  virtual void discarded(const Table&) {}
  virtual void melded(const Table&, int /*seat*/, MeldKind, std::string_view /*tile*/) {}
  // The player's offer changed: t.Offered, and t.Phase.
  virtual void offerChanged(const Table&) {}
  virtual void settled(const Table&) {}
  virtual void sound(TableSound) {}
  // A person is asked `q`; the table waits for the answer that repeats its serial.
  virtual void asked(const Table&, const Question& /*q*/) {}
};
