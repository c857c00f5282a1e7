#pragma once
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

// The same operations on a seat's hand, read from the counts kept beside an ordered hand.
void TakeTileOut(SeatHand& hand, int i);
void AddTile(SeatHand& hand, std::string_view code);
inline bool HoldsCopies(const SeatHand& hand, std::string_view code, int n) {
  if (!hand.ordered()) return HoldsCopies(hand.view(), code, n);
  return n >= 1 && hand.copies(ReadCountedTile(code)) >= n;
}
void RemoveCopies(SeatHand& hand, std::string_view code, int n);
int FindFourOfAKind(const SeatHand& hand);
