/*
 * Holds the link game's state and the mapping from tile indices to board cells. Tiles are numbered
 * row by row from 0, and the board array is one cell larger on each side so that paths can run
 * round the tiles. The path search keeps its working lists and result here as well.
 */
#pragma once
#include <array>
#include <cstdint>

#include "core/inline_string.h"

struct LinkCell {
  int column = 0, row = 0;
  friend constexpr bool operator==(const LinkCell&, const LinkCell&) = default;
};

inline constexpr int kLinkColumns = 18;
inline constexpr int kLinkRows = 6;
inline constexpr int kLinkTiles = kLinkColumns * kLinkRows;
inline constexpr int kLinkPairs = kLinkTiles / 2;
inline constexpr std::string_view kLinkEmpty = "00";

// Index 20 gives column 2, row 1. Ring cells have no index.
constexpr LinkCell LinkCellOf(int index) { return {index % kLinkColumns, index / kLinkColumns}; }
constexpr bool IsLinkTileIndex(int index) { return index >= 0 && index < kLinkTiles; }

struct LinkState {
  std::array<TileCode, kLinkTiles> LinkTiles{};
  // Columns -1..18 by rows -1..6: the board with its empty ring, stored [column + 1][row + 1].
  std::array<std::array<TileCode, kLinkRows + 2>, kLinkColumns + 2> LinkBoard{};
  std::int16_t LinkFirstPick = 0;
  std::int16_t LinkPairsCleared = 0;
  // 26 is the most a scan can list: 19 other cells in a row of 20 plus 7 others in a column of 8.
  std::array<LinkCell, 26> ReachFirst{}, ReachSecond{};
  int ReachFirstCount = 0, ReachSecondCount = 0;
  LinkCell TurnFirst, TurnSecond;

  // The shift by one maps ring column or row -1 to array index 0; c must lie within the ring.
  TileCode& Board(LinkCell c) { return LinkBoard[static_cast<std::size_t>(c.column + 1)][static_cast<std::size_t>(c.row + 1)]; }
  const TileCode& Board(LinkCell c) const {
    return LinkBoard[static_cast<std::size_t>(c.column + 1)][static_cast<std::size_t>(c.row + 1)];
  }
  bool IsEmpty(LinkCell c) const { return Board(c) == kLinkEmpty; }
};
