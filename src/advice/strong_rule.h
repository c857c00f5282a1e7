#pragma once
#include <vector>

#include "core/tile_counts.h"

// The strong seats' rule, on tile counts: keep the hand as few tiles short of a win as it can be,
// with as many unseen copies as possible that bring it closer (tile_efficiency.h). `unseen`
// holds the copies of each kind the seat cannot see.

// The kind to give up from a hand due to discard (2, 5, 8, 11 or 14 tiles). Among equal choices
// the kind with fewer unseen copies goes first: it is less often what another seat waits on or
// can pong.
int StrongDiscard(const TileCounts& hand, const TileCounts& unseen);
// Every kind held, in the order the rule prefers to give them up.
std::vector<int> RankedDiscards(const TileCounts& hand, const TileCounts& unseen);

// Claims of a discard of `kind` by a hand at waiting size: a pong when the hand, after the pong and
// its best discard, is closer to a win; an exposed kong when the hand without the three copies is
// no further from one (the replacement draw comes on top).
bool StrongTakesPong(const TileCounts& hand, int kind, const TileCounts& unseen);
bool StrongTakesKong(const TileCounts& hand, int kind, const TileCounts& unseen);

// A win on a discard is worth 1 + K, a self-draw 6 + 3K (K the seat's kongs): a hand one tile
// short takes a discard only when its chance of drawing a winning tile itself, in the draws the
// wall still leaves it, is not worth more.
bool StrongTakesDiscardWin(const TileCounts& hand, const TileCounts& unseen, int wallLeft, int kongs);

// A kong on the seat's own turn, from a hand due to discard: the four held copies of `kind`, or the
// one copy that joins a pong on the table. Made when the hand without them is as close to a win as
// after its best discard.
bool StrongTakesOwnKong(const TileCounts& hand, int kind, const TileCounts& unseen);
