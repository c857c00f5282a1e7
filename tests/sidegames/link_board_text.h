#pragma once
#include <array>
#include <sstream>
#include <string>

#include "sidegames/link_state.h"

// A link-match board written as six rows of eighteen codes. "00" is an empty cell; "##" a tile
// that plays no part.
using LinkBoardText = std::array<const char*, kLinkRows>;

inline constexpr const char* kLinkWallRow = "## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##";
inline constexpr const char* kLinkEmptyRow = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

// The dealt tiles and the board both take the codes; the ring stays empty.
inline void LoadLinkBoard(LinkState& s, const LinkBoardText& rows) {
  for (auto& column : s.LinkBoard) column.fill(kLinkEmpty);
  for (int r = 0; r < kLinkRows; ++r) {
    std::istringstream codes(rows[static_cast<std::size_t>(r)]);
    for (int c = 0; c < kLinkColumns; ++c) {
      std::string code;
      codes >> code;
      s.LinkTiles[static_cast<std::size_t>(r * kLinkColumns + c)] = code;
      s.Board({c, r}) = code;
    }
  }
}

constexpr int LinkAt(int column, int row) { return row * kLinkColumns + column; }
