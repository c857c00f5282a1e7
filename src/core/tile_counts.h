#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/inline_string.h"

// A hand as copies per kind, index 0..26 in code order (kTileKinds).
using TileCounts = std::array<std::uint8_t, 27>;

// Index of a tile code among the 27 kinds, or -1 for anything else.
int KindIndex(std::string_view code);
std::string_view KindCode(int kind);
TileCounts CountTiles(std::string_view hand);
// The sorted hand string of the counts, as the winning-hand test reads it.
HandString HandOf(const TileCounts& counts);

// A hand typed by a person: real tile codes, no kind more than four times, at most 14 tiles.
// The sorted hand, or nullopt with a message saying what is wrong.
std::optional<HandString> ReadTypedHand(std::string_view text, std::string& error);
