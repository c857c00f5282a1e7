/*
 * Registers the table's controls with the form and gives them their opening look: walls,
 * portraits, melds, discards, revealed hands, the player's hand, buttons and timers. The helpers
 * register a control or array first and then set its size, picture and visibility. Click, mouse
 * and timer handlers are bound here too, so control passes to the game code from there. Most tile
 * slots start hidden, and shuffle is the one button left enabled.
 */
#include "view/table_form.h"

#include "view/table_places.h"
#include "game/controls.h"
#include "game/hand_pace.h"
#include "game/hand_start.h"

namespace {
// Right, top and left: the side portraits stand inside the window's edges, the top one right of
// the top seat's melds and below the title strip.
constexpr TablePlace kPortraitPlaces[3] = {{10980, 3840}, {6060, 435}, {0, 3840}};
// Used for the turn frames as well, so each frame covers its portrait exactly.
constexpr double kPortraitSize = 1050;
// Above the first tiles of the player's hand, where the eye already is.
constexpr TablePlace kOwnTurnPlace = {600, 7530};
constexpr std::uint32_t kTurnGold = 0xFFD23C;

// Registers an array of equal-sized image slots and hides them. Positions are left to the caller,
// and the slots stay hidden until other code shows them.
template <std::size_t N>
void AddSlots(FormRegistry& r, ControlArray<N>& slots, const char* name, double width, double height) {
  r.AddArray(slots, ControlKind::Image, name);
  for (Control& c : slots) {
    c.Width = width;
    c.Height = height;
    c.Visible = false;
  }
}

// Treats the 16 slots as groups of four, with k % 4 as the place in the group: k = 7 is the fourth
// tile of the second group. MeldSlot supplies the position for the seat.
void AddMelds(FormRegistry& r, ControlArray<16>& slots, const char* name, int seat, double width, double height) {
  AddSlots(r, slots, name, width, height);
  for (int k = 0; k < 16; ++k) {
    slots[static_cast<std::size_t>(k)].Move(MeldSlot(seat, k).left, MeldSlot(seat, k).top);
    // The fourth tile of a kong lies over the middle tile.
    slots[static_cast<std::size_t>(k)].ZOrder = k % 4 == 3 ? 1 : 0;
  }
}

// Add hands the control back once it is registered, so it can be placed in the same statement. The
// kind is a parameter because images, pictures and buttons all come through here.
void AddPicture(FormRegistry& r, Control& c, ControlKind kind, const char* name, double left, double top,
                double width, double height, const char* picture) {
  r.Add(c, kind, name).Place(left, top, width, height);
  c.Picture = picture;
}
}  // namespace

void TableForm::Init(FormRegistry& r) {
  AddPicture(r, closedWallLeft, ControlKind::Image, "closedWallLeft", 2752, 3071, 375, 3075, "bmp/wall_left.bmp");
  AddPicture(r, closedWallRight, ControlKind::Image, "closedWallRight", 8640, 3071, 375, 3075, "bmp/wall_right.bmp");
  AddPicture(r, closedWallTop, ControlKind::Image, "closedWallTop", 4220, 2182, 3420, 540, "bmp/wall_top.bmp");
  AddPicture(r, closedWallBottom, ControlKind::Image, "closedWallBottom", 4220, 6765, 3420, 540, "bmp/wall_bottom.bmp");
  // In the order of kPortraitPlaces: right, top, left. Entry i therefore stands at the side of
  // seat i + 1, going by the seat numbers the melds use below.
  static const char* kPortraits[] = {"bmp/portrait1.bmp", "bmp/portrait2.bmp", "bmp/portrait3.bmp"};
  for (std::size_t i = 0; i < 3; ++i) {
    const TablePlace place = kPortraitPlaces[i];
    AddPicture(r, portraits[i], ControlKind::Image, "portraits", place.left, place.top, kPortraitSize, kPortraitSize,
               kPortraits[i]);
    // The three are registered one by one under a shared name, so the index is what tells them
    // apart.
    portraits[i].index = static_cast<int>(i);
    AddPicture(r, turnFrames[i], ControlKind::Image, "turnFrames", place.left, place.top, kPortraitSize, kPortraitSize,
               "bmp/turn_frame.png");
    turnFrames[i].index = static_cast<int>(i);
    // The frame has the same place and size as the portrait and must lie above it to be seen.
    turnFrames[i].ZOrder = 1;
    turnFrames[i].Visible = false;
  }
  // The player's own seat has no portrait to frame, so it gets this label instead.
  r.Add(ownTurnLabel, ControlKind::Label, "ownTurnLabel").Place(kOwnTurnPlace.left, kOwnTurnPlace.top, 900, 315);
  ownTurnLabel.Caption = "请出牌";
  ownTurnLabel.Visible = false;
  ownTurnLabel.style.fontPt = 10.5;
  ownTurnLabel.style.bold = true;
  ownTurnLabel.style.face = FontFace::Hei;
  ownTurnLabel.style.color = kTurnGold;

  // These slots get a size but no position in Init, unlike the discards and melds.
  AddSlots(r, wallTiles, "wallTiles", 375, 300);
  AddSlots(r, discardTiles, "discardTiles", 360, 525);
  // Five rows of 14: slot 69 is column 13 of row 4, at 8040, 5880. With tiles of 360 by 525 the
  // grid covers 3360 to 8400 across and 3000 to 6405 down, which just fits between the four closed
  // walls; a larger pitch or a sixth row would run into them.
  for (int k = 0; k < 70; ++k)
    discardTiles[static_cast<std::size_t>(k)].Move(3360 + 360 * (k % 14), 3000 + 720 * (k / 14));
  // Seats count from the player as 0 through right, top and left. The number must match the array,
  // because it alone decides where MeldSlot puts the tiles.
  AddMelds(r, ownMeldTiles, "ownMeldTiles", 0, 660, 990);
  AddMelds(r, rightMeldTiles, "rightMeldTiles", 1, 480, 420);
  AddMelds(r, topMeldTiles, "topMeldTiles", 2, 345, 525);
  AddMelds(r, leftMeldTiles, "leftMeldTiles", 3, 480, 420);
  AddSlots(r, rightRevealTiles, "rightRevealTiles", 480, 420);
  AddSlots(r, topRevealTiles, "topRevealTiles", 360, 525);
  AddSlots(r, leftRevealTiles, "leftRevealTiles", 480, 420);
  // The side columns step by 360 with tiles 420 high, so neighbours overlap by 60. The top row
  // steps by its full tile width and has no overlap.
  for (int k = 0; k < 14; ++k) {
    rightRevealTiles[static_cast<std::size_t>(k)].Move(kRightRevealLeft, 1680 + 360 * k);
    topRevealTiles[static_cast<std::size_t>(k)].Move(3480 + 360 * k, kTopRevealTop);
    leftRevealTiles[static_cast<std::size_t>(k)].Move(kLeftRevealLeft, 1680 + 360 * k);
  }

  // The back strips stand where the hands are shown at the settlement, flush with the side
  // columns' outer edge.
  const auto addStrip = [&r](Control& strip, const char* name, StartStrip at, const char* picture) {
    AddPicture(r, strip, ControlKind::Picture, name, at.left, at.top, at.width, at.height, picture);
  };
  addStrip(rightBacks, "rightBacks", kRightBacksAtStart, "bmp/backs_right.bmp");
  addStrip(topBacks, "topBacks", kTopBacksAtStart, "bmp/backs_top.bmp");
  addStrip(leftBacks, "leftBacks", kLeftBacksAtStart, "bmp/backs_left.bmp");
  AddPicture(r, startingSeatMarker, ControlKind::Image, "startingSeatMarker", SeatMarkerPlace(0).left,
             SeatMarkerPlace(0).top, 435, 435, "bmp/marker.bmp");
  startingSeatMarker.Visible = false;

  r.AddArray(handTiles, ControlKind::Picture, "handTiles");
  for (int k = 0; k < 14; ++k) {
    Control& slot = handTiles[static_cast<std::size_t>(k)];
    // The last slot ends at 600 + 660 * 14 = 9840, just short of the buttons at 9900. The
    // drawn-tile marker in score_board.cpp uses the same pitch of 660, so the two must change
    // together.
    slot.Place(600 + 660 * k, kStartHandTop, 660, 1050);
    slot.Picture = kHandBackPicture;
    slot.onClick = OnHandTileClicked;
    slot.onMouseMove = OnHandTileMouseMove;
  }

  struct Button {
    Control* button;
    const char* name;
    double left, width;
    const char* picture;
    ClickHandler onClick;
  };
  // Shuffle, deal and next hand are never enabled together, so they share one place; the claim
  // buttons share the row beside it and the shell shows only the enabled ones.
  const Button buttons[] = {
      {&shuffleButton, "shuffleButton", 9900, 2100, "bj/btn_xipai.jpg", OnShuffleButtonClicked},
      {&dealButton, "dealButton", 9900, 2100, "bj/btn_kaishi.jpg", OnDealButtonClicked},
      {&nextHandButton, "nextHandButton", 9900, 2100, "bj/btn_xiayiju.jpg", OnNextHandButtonClicked},
      {&pongButton, "pongButton", 9900, 510, "bj/btn_peng.jpg", OnPongButtonClicked},
      {&kongButton, "kongButton", 10425, 510, "bj/btn_gang.jpg", OnKongButtonClicked},
      {&passButton, "passButton", 10950, 510, "bj/btn_guo.jpg", OnPassButtonClicked},
      {&winButton, "winButton", 11475, 510, "bj/btn_hu.jpg", OnWinButtonClicked}};
  // The claim buttons, 510 wide at steps of 525, run from 9900 to 11985, along the same strip as
  // the 2100-wide step buttons. The two groups would cover each other if enabled together.
  for (const Button& b : buttons) {
    AddPicture(r, *b.button, ControlKind::Button, b.name, b.left, 8520, b.width, 375, b.picture);
    // WindowEvents::offerChanged later sets this for the four claim buttons.
    b.button->Enabled = false;
    b.button->onClick = b.onClick;
  }
  shuffleButton.Enabled = true;

  // The timers get their handlers here, but Init starts none of them.
  r.AddTimer(handRedrawTimer, "handRedrawTimer", 100, false, OnHandRedrawTick);
  r.AddTimer(discardGlideTimer, "discardGlideTimer", 50, false, OnDiscardGlideTick);
  r.AddTimer(paceTimer, "paceTimer", 1, false, OnPaceTimerTick);
}
