#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The player's aids on the felt: the tiles that would complete the hand with the copies still
// unseen, the hint button and the mark over the advised discard; the switch of the computer seats'
// strength.
struct AdviceForm {
  static constexpr int kMaxWaits = 9;  // the most kinds one hand can wait on
  Control waitsCaption;
  ControlArray<kMaxWaits> waitTiles;
  ControlArray<kMaxWaits> waitCounts;
  Control hintButton;
  Control hintMark;
  Timer hintTimer;         // plays a few play-outs per tick
  Control strengthButton;  // classic or strong computer seats

  void Init(FormRegistry& r);
};
