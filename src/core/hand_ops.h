#pragma once
#include <bit>
#include <string_view>

#include "core/inline_string.h"
#include "core/seat_hand.h"
#include "core/tiles.h"

// Hand operations shared by the engine and the rules. A "copy" is a whole tile: a match that
// straddles two tiles does not count.
void TakeTileOut(HandString& hand, int i);  // i counts from 1
void AddTile(HandString& hand, std::string_view code);  // append, then sort
bool HoldsCopies(std::string_view hand, std::string_view code, int n);
void RemoveCopies(HandString& hand, std::string_view code, int n);
// Index 1..27 of the first kind held four times, or 0.
int FindFourOfAKind(std::string_view hand);
// The place (from 1) of the first copy of a tile in the hand, or 0 when it holds none.
inline int TilePosition(std::string_view hand, std::string_view code) {
  for (int i = 1; i <= TileCount(hand); ++i) {
    if (TileAt(hand, i) == code) return i;
  }
  return 0;
}

// The same operations on a seat's hand, read from the counts kept beside an ordered hand.
inline void TakeTileOut(SeatHand& hand, int i) { hand.takeOut(i); }
inline void AddTile(SeatHand& hand, std::string_view code) { hand.add(code); }
inline bool HoldsCopies(const SeatHand& hand, std::string_view code, int n) {
  if (!hand.ordered()) return HoldsCopies(hand.view(), code, n);
  return n >= 1 && hand.copies(ReadCountedTile(code)) >= n;
}
inline void RemoveCopies(SeatHand& hand, std::string_view code, int n) { hand.removeCopies(code, n); }
inline int FindFourOfAKind(const SeatHand& hand) {
  if (!hand.ordered()) return FindFourOfAKind(hand.view());
  if (hand.fours() == 0) return 0;
  const int value = std::countr_zero(hand.fours());
  return (value / 10 - 1) / 2 * 9 + value % 10;
}
