#pragma once
#include <cstdint>

#include "core/table.h"
#include "engine/answer_move.h"

// What the table asks a seat, whoever answers it. A claim offers the latest discard of another
// seat; otherwise the seat is on its own turn (an own win or kong, the discard). A person is asked
// everything the moment allows at once, a computer rule one thing at a time.
struct Question {
  int seat = 0;
  std::uint32_t serial = 0;  // numbers the questions put to people, so a late answer is known
  Offer offer;
  bool claim = false;
  bool discard = false;
};

struct Answer {
  AnswerMove move = AnswerMove::Pass;
  TileCode tile;     // the discard
  int position = 0;  // its place in the hand (from 1) when a rule chose it; a person names the tile
};

// An answer that names no tile: a claim, a pass.
inline Answer MoveAnswer(AnswerMove move) { return {.move = move, .tile = {}, .position = 0}; }

// Whether the answer is one the question allows; a discard must name a tile the seat holds.
bool Allows(const Question& q, const Answer& a, const Table& t);
