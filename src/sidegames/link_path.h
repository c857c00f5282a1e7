#pragma once

#include "sidegames/link_state.h"

// Whether two tiles of the link-match board join: at most three straight segments through empty
// cells, the ring round the board included.

// 2 when tiles x1 and x2 can be joined (turn points left in TurnFirst, TurnSecond), else 0. Codes
// are not compared; the board is not changed.
int IsLine(LinkState& s, int x1, int x2);

// Two tile indices that can be taken as a pair now, or {-1, -1} when none can.
struct LinkPair {
  int first = -1, second = -1;
};
LinkPair FindLinkPair(LinkState& s);
