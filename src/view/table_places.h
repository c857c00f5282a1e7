#pragma once

// Each computer seat's pieces stand side by side, never over one another: the portrait with its
// score labels at the window's edge, then the melds, then the concealed hand (or the hand shown
// at the settlement) towards the wall.
inline constexpr double kRightMeldLeft = 10470;
inline constexpr double kLeftMeldLeft = 1260;
inline constexpr double kRightRevealLeft = 9945;
inline constexpr double kLeftRevealLeft = 1920;
inline constexpr double kTopRevealTop = 1560;

// The start screen, before the window's first deal: the hand row's backs stand higher than the
// dealt hand, and each computer seat's strip of backs at its full length.
inline constexpr double kStartHandTop = 7333;
inline constexpr const char* kHandBackPicture = "bmp/hand_back.bmp";
struct StartStrip {
  double left, top, width, height;
};
inline constexpr StartStrip kRightBacksAtStart{kRightRevealLeft + 480 - 255, 1680, 255, 5295};
inline constexpr StartStrip kTopBacksAtStart{3480, kTopRevealTop, 5055, 550};
inline constexpr StartStrip kLeftBacksAtStart{kLeftRevealLeft, 1680, 240, 5280};
