#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/inline_string.h"

// A tile is written as two digits: suit (1, 3, 5) then rank (1..9). Suits lie 20 apart, so two
// tiles are neighbours in a run exactly when their values differ by one.
inline constexpr std::string_view kNoTile = "00";
inline constexpr std::string_view kUsedMark = "99";

inline constexpr int TileValue(char suit, char rank) {
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  return digit(suit) * 10 + digit(rank);
}
// Tile i counts from 1; characters 2i-1 and 2i.
inline int TileValueAt(std::string_view hand, int i) {
  std::size_t pos = static_cast<std::size_t>(2 * i - 2);
  return pos + 1 < hand.size() ? TileValue(hand[pos], hand[pos + 1]) : 0;
}
inline std::string_view TileAt(std::string_view hand, int i) {
  std::size_t pos = static_cast<std::size_t>(2 * i - 2);
  return pos < hand.size() ? hand.substr(pos, 2) : std::string_view{};
}
inline constexpr int TileCount(std::string_view hand) { return static_cast<int>(hand.size() / 2); }

inline constexpr bool IsDueToDiscard(std::size_t length) {
  return length == 4 || length == 10 || length == 16 || length == 22 || length == 28;
}
inline constexpr bool IsWaiting(std::size_t length) {
  return length == 2 || length == 8 || length == 14 || length == 20 || length == 26;
}

// The letter the picture files use for a suit digit; other characters pass unchanged.
inline constexpr char SuitLetter(char suit) {
  switch (suit) {
    case '1': return 't';
    case '3': return 'd';
    case '5': return 'w';
    default: return suit;
  }
}

inline constexpr int kQuadPatternCount = 27;

using TileImagePathTable = std::array<std::string, 61>;
TileImagePathTable MakeTileImagePaths();

// The 27 kinds in code order.
inline constexpr std::array<std::string_view, 27> kTileKinds = {
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "31", "32", "33", "34", "35",
    "36", "37", "38", "39", "51", "52", "53", "54", "55", "56", "57", "58", "59"};

// "bmp/" + suit letter + set + rank + ".bmp"; set is empty for the large hand faces, else one
// character. Held inline: the views name a picture for every tile they show.
using TilePictureName = InlineString<16>;
TilePictureName TilePicture(std::string_view code, std::string_view set);
