#pragma once
#include "view/control.h"
#include "view/form_registry.h"

inline constexpr const char* kLinkChooseTile = "提示：选择牌";
inline constexpr int kLinkPathMs = 600;  // a taken pair's path stays this long

// The link-match game's panel.
struct LinkForm {
  static constexpr int kBoardColumns = 18;  // the tiles stand in rows of this many
  ControlArray<108> linkTileImages;  // board order
  Control linkStartButton;
  Control linkHintButton;  // shows a pair that can be taken, for some seconds of the countdown
  Control linkMessage;     // a short word: a refused pair, a reshuffle, the time up
  Control linkBestLabel;   // the best cleared board so far
  Control linkHintLine;          // its text is the selection state
  Control linkClearedLabel;      // cleared pairs
  Control linkCountdownCaption;  // "倒计时："
  Control linkCountdown;
  Control linkScoreLabel;
  Control linkSelectionTop, linkSelectionLeft, linkSelectionBottom, linkSelectionRight;  // frame round the pick
  // Path of the last removed pair: from the first pick, across, to the second.
  Control linkPathLastLeg, linkPathFirstLeg, linkPathMiddleLeg;
  Timer linkCountdownTimer;
  Timer linkPathTimer;  // hides a taken pair's path

  void Init(FormRegistry& r, Control& panel);
};
