#pragma once
#include <cstdint>

#include "core/table.h"
#include "engine/hand_run.h"
#include "engine/seat_choices.h"
#include "engine/table_events.h"

// The paced pause between two moves lasts this long for each step of the speed setting.
inline constexpr int kPauseMsPerSpeedStep = 20;

// A hand in play: the table, whom it tells, the rule that answers for every seat no person
// answers, which seats a person answers, and where the hand stands.
struct TablePlay {
  TablePlay(Table& t, TableEvents& e, SeatChoices& s, std::uint8_t waits = 0, bool pacedPlay = false)
      : table(t), events(e), seats(s), waitsFor(waits), paced(pacedPlay) {}
  TablePlay(const TablePlay&) = delete;
  TablePlay& operator=(const TablePlay&) = delete;

  Table& table;
  TableEvents& events;
  SeatChoices& seats;
  // Seats (bit s: seat s) whose questions wait for a person; the rule answers the others at once.
  std::uint8_t waitsFor;
  // The pauses between moves stop the hand for the driver to wait out; else they pass at once.
  bool paced;
  HandRun run;

  bool over() const { return IsSettled(table); }
  bool waitsForPerson(int seat) const { return (waitsFor >> (seat & 3) & 1U) != 0; }
};

// Events nobody listens to: self-play, the hint's play-outs.
class SilentEvents final : public TableEvents {};
