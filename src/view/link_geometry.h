#pragma once

// Where the link-match board stands on its panel, in twips. Ring cells (column -1 or 18,
// row -1 or 6) use the same formulas, so a path around the board is drawn just beyond the tiles.
// The board stands right of the tab buttons (1200 wide), centred in what the window leaves: its
// eighteen columns step 39 pixels, so the 44-pixel pictures overlap by 5 and fit beside the tabs.
struct LinkPoint {
  double x = 0, y = 0;
};

inline constexpr double kLinkLeft = 1305;
inline constexpr double kLinkTop = 480;
inline constexpr double kLinkStepX = 585;
inline constexpr double kLinkStepY = 960;

constexpr LinkPoint LinkCellCorner(int column, int row) {
  return {kLinkLeft + kLinkStepX * column, kLinkTop + kLinkStepY * row};
}
constexpr LinkPoint LinkCellCentre(int column, int row) {
  return {kLinkLeft + kLinkStepX * column + kLinkStepX / 2, kLinkTop + kLinkStepY * row + kLinkStepY / 2};
}
