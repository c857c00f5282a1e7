#pragma once

#include "sidegames/link_state.h"

class Random;

// The link-match board's deal, its pairs taken and its reshuffles.

// A new game: the tiles shuffled as the wall is, laid out inside the empty ring, none cleared.
void DealLinkBoard(LinkState& s, Random& random);

// What a second pick makes of the first: only two real, equal tiles that join go.
enum class LinkPairVerdict {
  NoPair,     // no first pick, or the same tile picked twice
  EmptyCell,  // a cleared cell was picked
  Different,  // two codes that differ
  NoPath,     // equal tiles that no path with two turns joins
  Taken,      // cleared; the path's turn points are in TurnFirst, TurnSecond
};
LinkPairVerdict TakeLinkPair(LinkState& s, int first, int second);

// True when no pair could be taken and the tiles left changed places among the cells they hold.
bool ReshuffleWhenStuck(LinkState& s, Random& random);
