#pragma once
#include <cstdint>
#include <string_view>

#include "core/seat_hand.h"
#include "core/table.h"
#include "core/tiles.h"

// 1 when the sorted hand string splits the game's way into a pair and groups of three, else 0.
int IsWinningHand(std::string_view sortedHand);

// IsWinningHand counted in the game's work counters; use it wherever a game is at hand.
int CountedIsWinningHand(Table& t, std::string_view sortedHand);

// False when no tile of the hand is within two ranks of the tile (or equal to it): the tile
// then fits in no pair, triplet or run, and IsWinningHand of the hand with it is 0 for certain.
bool MayCompleteWith(std::string_view hand, std::string_view tile);

// The same on a seat's hand, read from the relations kept beside an ordered hand; the hand with
// the tile is IsWinningHand(WithTileSorted(hand, tile)) without building the string.
int IsWinningHand(const SeatHand& hand);
int IsWinningHandWith(const SeatHand& hand, std::string_view tile);
// Inline, as the tests they count are asked on every draw and discard.
inline int CountedIsWinningHand(Table& t, const SeatHand& hand) {
  ++t.Stats.winTests;
  return IsWinningHand(hand);
}
inline int CountedIsWinningHandWith(Table& t, const SeatHand& hand, std::string_view tile) {
  ++t.Stats.winTests;
  return IsWinningHandWith(hand, tile);
}
// Asked of every seat on every discard: a mask of the held tiles' values within two ranks.
inline bool MayCompleteWithValue(const SeatHand& hand, int value) {
  // Real tiles are worth 11 to 59.
  return value <= 61 && (hand.held() & (std::uint64_t{0x1F} << value >> 2)) != 0;
}
inline bool MayCompleteWith(const SeatHand& hand, std::string_view tile) {
  if (!hand.ordered() || tile.size() != 2) return MayCompleteWith(hand.view(), tile);
  return MayCompleteWithValue(hand, TileValue(tile[0], tile[1]));
}
