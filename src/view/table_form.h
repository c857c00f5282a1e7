#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The mahjong table: slot arrays of every area, back strips, fixed pictures, game buttons and the
// two timers of a running hand.
struct TableForm {
  ControlArray<14> Picture8;  // OwnHand
  ControlArray<16> Image6;    // OwnMelds
  ControlArray<16> Image9;    // RightMelds
  ControlArray<16> Image10;   // TopMelds
  ControlArray<16> Image11;   // LeftMelds
  ControlArray<70> Image7;    // Discards
  ControlArray<67> Image8;    // WallTiles
  ControlArray<14> Image13;   // LeftReveal
  ControlArray<14> Image14;   // RightReveal
  ControlArray<14> Image15;   // TopReveal
  Control Picture9;   // RightBacks
  Control Picture10;  // TopBacks
  Control Picture11;  // LeftBacks
  ControlArray<3> Portrait;   // right, top, left
  ControlArray<3> TurnFrame;  // over the portrait of the computer seat to act
  Control OwnTurnLabel;       // shown while the player is to discard
  Control Image2, Image3, Image4, Image5;  // closed wall before the first deal
  Control Image12;    // starting-seat marker
  Control Command2;   // shuffle
  Control Command3;   // deal
  Control Command4;   // pong
  Control Command5;   // kong
  Control Command6;   // pass
  Control Command7;   // win
  Control Command8;   // next hand
  Timer Timer1;       // hand view refresh
  Timer Timer2;       // discard glide

  void Init(FormRegistry& r);

  Area OwnHand() { return Picture8; }
  Area OwnMelds() { return Image6; }
  Area RightMelds() { return Image9; }
  Area TopMelds() { return Image10; }
  Area LeftMelds() { return Image11; }
  Area Discards() { return Image7; }
  Area WallTiles() { return Image8; }
  Area LeftReveal() { return Image13; }
  Area RightReveal() { return Image14; }
  Area TopReveal() { return Image15; }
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
