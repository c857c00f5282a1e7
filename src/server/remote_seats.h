#pragma once
#include <array>
#include <optional>

#include "engine/seat_choices.h"

class TableRun;

// The seats of a server's table: each person's answers asked through the table's run, the
// computer seats' by their rule. The creator sits at the engine's player seat and is offered
// what the desktop player is offered; a person at seats 1 to 3 is asked for each claim, own
// kong and discard the engine asks a computer seat for. A seat that does not answer in time is
// answered by the classic rule.
class RemoteSeats : public SeatChoices {
 public:
  RemoteSeats(TableRun& run, SeatChoices& classic, SeatChoices& strong) : run_(run), classic_(classic), strong_(strong) {}
  int discardPosition(const Table& t, int seat) override;
  bool takesClaim(const Table& t, int seat, ClaimStage stage) override;
  bool takesOwnKong(const Table& t, int seat) override;
  bool takesOwnWin(const Table& t, int seat) override;

 private:
  // The engine asks a pong twice for one discard (whether, then in the chain of pongs); the
  // person is asked once.
  struct ClaimAnswer {
    int discards = 0;
    int wallLeft = 0;
    ClaimStage stage = ClaimStage::Pong;
    bool takes = false;
  };
  bool isPerson(int seat);
  SeatChoices& ruleOf(int seat);

  TableRun& run_;
  SeatChoices& classic_;
  SeatChoices& strong_;
  std::array<std::optional<ClaimAnswer>, 4> claims_{};
  std::array<std::optional<TileCode>, 4> chosenDiscards_{};  // given in answer to an own-kong offer
};
