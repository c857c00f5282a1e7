/*
 * Decides whether two tiles join and searches the board for a pair that does. From each tile it
 * lists the empty cells reachable in a straight line, then looks for one cell from each list that
 * a straight empty run connects; those two cells are the path's turns. The lists and turn points
 * live in LinkState and are overwritten by later calls, while the board is only read.
 */
#include "sidegames/link_path.h"

#include <cstdlib>
#include <span>

namespace {
constexpr LinkCell kScanDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down

bool InRing(LinkCell c) { return c.column >= -1 && c.column <= kLinkColumns && c.row >= -1 && c.row <= kLinkRows; }

LinkCell Step(LinkCell c, LinkCell d) { return {c.column + d.column, c.row + d.row}; }

int Sign(int v) { return (v > 0) - (v < 0); }

bool Neighbours(LinkCell a, LinkCell b) {
  return (a.row == b.row && std::abs(a.column - b.column) == 1) ||
         (a.column == b.column && std::abs(a.row - b.row) == 1);
}

// The empty cells in a straight line from a tile, scan by scan; the tile's own cell is never listed.
int BuildReach(const LinkState& s, LinkCell from, std::span<LinkCell, 26> reach) {
  int count = 0;
  for (LinkCell d : kScanDirections) {
    // InRing has to come before IsEmpty, which would index outside the array for a cell beyond the
    // ring.
    for (LinkCell c = Step(from, d); InRing(c) && s.IsEmpty(c); c = Step(c, d)) reach[count++] = c;
  }
  return count;
}

// P and Q joined by one straight run of empty cells, both ends included.
bool Joins(const LinkState& s, LinkCell p, LinkCell q) {
  if (p == q) return true;
  if (p.column != q.column && p.row != q.row) return false;
  const LinkCell d{Sign(q.column - p.column), Sign(q.row - p.row)};
  for (LinkCell c = p;; c = Step(c, d)) {
    if (!s.IsEmpty(c)) return false;
    if (c == q) return true;
  }
}
}  // namespace

int IsLine(LinkState& s, int x1, int x2) {
  if (!IsLinkTileIndex(x1) || !IsLinkTileIndex(x2)) return 0;
  const LinkCell first = LinkCellOf(x1);
  const LinkCell second = LinkCellOf(x2);
  // Touching tiles have no empty cell between them for the scans to find, so they join directly
  // and serve as their own turn points.
  if (Neighbours(first, second)) {
    s.TurnFirst = first;
    s.TurnSecond = second;
    return 2;
  }
  s.ReachFirstCount = BuildReach(s, first, s.ReachFirst);
  s.ReachSecondCount = BuildReach(s, second, s.ReachSecond);
  // The first join in scan order wins, which need not be the shortest path. Both turns may be one
  // cell: tiles at (0,0) and (2,1) can meet at (2,0), giving a single corner.
  for (int i = 0; i < s.ReachFirstCount; ++i) {
    for (int j = 0; j < s.ReachSecondCount; ++j) {
      const LinkCell p = s.ReachFirst[static_cast<std::size_t>(i)];
      const LinkCell q = s.ReachSecond[static_cast<std::size_t>(j)];
      if (!Joins(s, p, q)) continue;
      s.TurnFirst = p;
      s.TurnSecond = q;
      return 2;
    }
  }
  return 0;
}

// Tries each pair of equal codes once, with i below j, so a tile is never matched with itself. A
// hit leaves its turn points in s.
LinkPair FindLinkPair(LinkState& s) {
  for (int i = 0; i < kLinkTiles; ++i) {
    const TileCode& a = s.Board(LinkCellOf(i));
    if (a == kLinkEmpty) continue;
    for (int j = i + 1; j < kLinkTiles; ++j) {
      if (s.Board(LinkCellOf(j)) == a && IsLine(s, i, j) > 0) return {i, j};
    }
  }
  return {};
}
