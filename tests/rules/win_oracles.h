#pragma once
#include <string>

// The winning-hand steps written out word for word on strings, slow and plain: the fast product
// form must give the same verdict on every hand.
int LiteralIsWinningHand(const std::string& sortedHand);

// A full search: 1 when the tiles split into one pair and triplets or runs in any way at all.
int ExactSplit(const std::string& sortedHand);
