#pragma once
#include "core/table.h"
#include "engine/seat_choices.h"
#include "engine/table_events.h"

// A hand in play: the table, whom it tells, and who answers for its seats.
struct TablePlay {
  Table& table;
  TableEvents& events;
  SeatChoices& seats;

  // The hand is settled or the program is closing: nothing more happens in it.
  bool over() const { return IsSettled(table) || events.closing(); }
};

// Events nobody listens to: self-play, the hint's play-outs.
class SilentEvents final : public TableEvents {};
