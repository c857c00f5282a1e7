#pragma once
#include <string_view>

#include "core/inline_string.h"

// The tiles of s in ascending order, exactly as the game's selection sort with its "99" used
// mark orders them (see sort.cpp for what that means for codes above "99").
HandString SortTiles(std::string_view s);

// SortTiles(hand + tile), found by inserting the tile when the hand is already in order.
HandString WithTileSorted(std::string_view hand, std::string_view tile);
