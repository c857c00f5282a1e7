#pragma once

// Each computer seat's pieces stand side by side, never over one another: the portrait with its
// score labels at the window's edge, then the melds, then the concealed hand (or the hand shown
// at the settlement) towards the wall.
inline constexpr double kRightMeldLeft = 10470;
inline constexpr double kLeftMeldLeft = 1260;
inline constexpr double kRightRevealLeft = 9945;
inline constexpr double kLeftRevealLeft = 1920;
inline constexpr double kTopRevealTop = 1560;
