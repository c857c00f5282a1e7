#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The mahjong table: slot arrays of every area, back strips, fixed pictures, game buttons and the
// two timers of a running hand.
struct TableForm {
  ControlArray<14> handTiles;
  ControlArray<16> ownMeldTiles;
  ControlArray<16> rightMeldTiles;
  ControlArray<16> topMeldTiles;
  ControlArray<16> leftMeldTiles;
  ControlArray<70> discardTiles;
  ControlArray<67> wallTiles;
  ControlArray<14> leftRevealTiles;  // a computer seat's hand laid open at the settlement
  ControlArray<14> rightRevealTiles;
  ControlArray<14> topRevealTiles;
  Control rightBacks;  // the backs of a computer seat's concealed tiles
  Control topBacks;
  Control leftBacks;
  ControlArray<3> portraits;   // right, top, left
  ControlArray<3> turnFrames;  // over the portrait of the computer seat to act
  Control ownTurnLabel;        // shown while the player is to discard
  Control closedWallLeft, closedWallRight, closedWallTop, closedWallBottom;  // before the first deal
  Control startingSeatMarker;
  Control shuffleButton;
  Control dealButton;
  Control pongButton;
  Control kongButton;
  Control passButton;
  Control winButton;
  Control nextHandButton;
  Timer handRedrawTimer;
  Timer discardGlideTimer;
  Timer paceTimer;  // the pause between two moves, once each time

  void Init(FormRegistry& r);

  Area OwnHand() { return handTiles; }
  Area OwnMelds() { return ownMeldTiles; }
  Area RightMelds() { return rightMeldTiles; }
  Area TopMelds() { return topMeldTiles; }
  Area LeftMelds() { return leftMeldTiles; }
  Area Discards() { return discardTiles; }
  Area WallTiles() { return wallTiles; }
  Area LeftReveal() { return leftRevealTiles; }
  Area RightReveal() { return rightRevealTiles; }
  Area TopReveal() { return topRevealTiles; }
  // Meld area of a seat (0 bottom, 1 right, 2 top, 3 left).
  Area MeldArea(int seat);
  // Reveal area of a computer seat 1..3.
  Area RevealArea(int seat);
};

// A place on the table, twips.
struct TablePlace {
  double left, top;
};
// Where meld slot k of a seat stands.
TablePlace MeldSlot(int seat, int k);
// Where the starting-seat marker stands for a seat: above a computer seat's portrait, to the
// right of the top one, left of the player's hand.
TablePlace SeatMarkerPlace(int seat);
// Where a seat's discard starts its glide to the discard area.
TablePlace GlideStart(int seat);
