/*
 * Sets up the mahjong table's controls as they stand before the first deal. TableForm::Init goes
 * through them group by group; a helper for each group registers the form's own members with the
 * FormRegistry, then gives them size, place, picture and first state. Some places are worked out
 * here from a pitch, others come from constant tables or from the lookups MeldSlot and
 * SeatMarkerPlace. Tile slots start hidden, while the hand row starts with the back picture in
 * each slot.
 */
#include "view/table_form.h"

#include "view/table_places.h"

namespace {
// Right, top and left: the side portraits stand inside the window's edges, the top one right of
// the top seat's melds and below the title strip.
constexpr TablePlace kPortraitPlaces[3] = {{10980, 3840}, {6060, 435}, {0, 3840}};
// Used for the portrait and its turn frame alike, so that the frame fits the portrait exactly.
constexpr double kPortraitSize = 1050;
// Above the first tiles of the player's hand, where the eye already is.
constexpr TablePlace kOwnTurnPlace = {600, 7530};
constexpr std::uint32_t kTurnGold = 0xFFD23C;
// The four claim buttons are 510 wide and 525 apart, from 9900 to 11985, and so lie within the
// stretch of one wide button, 9900 to 12000. The two kinds would overlap if shown at once.
constexpr double kButtonTop = 8520;
constexpr double kButtonHeight = 375;

// Holds a pointer to member, not to a control, so the constant tables serve any TableForm;
// AddPicture joins it to the form being built.
struct PictureSpec {
  Control TableForm::*control;
  const char* name;
  double left, top, width, height;
  const char* picture;
};

// The closed wall before the first deal.
constexpr PictureSpec kClosedWalls[] = {
    {&TableForm::closedWallLeft, "closedWallLeft", 2752, 3071, 375, 3075, "bmp/wall_left.bmp"},
    {&TableForm::closedWallRight, "closedWallRight", 8640, 3071, 375, 3075, "bmp/wall_right.bmp"},
    {&TableForm::closedWallTop, "closedWallTop", 4220, 2182, 3420, 540, "bmp/wall_top.bmp"},
    {&TableForm::closedWallBottom, "closedWallBottom", 4220, 6765, 3420, 540, "bmp/wall_bottom.bmp"}};

// Shuffle, deal and next hand are never enabled together, so they share one place; the claim
// buttons share the row beside it and the shell shows only the enabled ones.
constexpr PictureSpec kButtons[] = {
    {&TableForm::shuffleButton, "shuffleButton", 9900, kButtonTop, 2100, kButtonHeight, "bj/btn_xipai.jpg"},
    {&TableForm::dealButton, "dealButton", 9900, kButtonTop, 2100, kButtonHeight, "bj/btn_kaishi.jpg"},
    {&TableForm::nextHandButton, "nextHandButton", 9900, kButtonTop, 2100, kButtonHeight, "bj/btn_xiayiju.jpg"},
    {&TableForm::pongButton, "pongButton", 9900, kButtonTop, 510, kButtonHeight, "bj/btn_peng.jpg"},
    {&TableForm::kongButton, "kongButton", 10425, kButtonTop, 510, kButtonHeight, "bj/btn_gang.jpg"},
    {&TableForm::passButton, "passButton", 10950, kButtonTop, 510, kButtonHeight, "bj/btn_guo.jpg"},
    {&TableForm::winButton, "winButton", 11475, kButtonTop, 510, kButtonHeight, "bj/btn_hu.jpg"}};

// Gives the slots a size but no position. The callers move them afterwards, except for the wall
// tiles, which leave Init with a size only.
template <std::size_t N>
void AddSlots(FormRegistry& r, ControlArray<N>& slots, const char* name, double width, double height) {
  r.AddArray(slots, ControlKind::Image, name);
  for (Control& c : slots) {
    c.Width = width;
    c.Height = height;
    c.Visible = false;
  }
}

// The seat number picks the row of MeldSlot and must match the array passed in. Sixteen slots make
// four melds of four, so k = 3, 7, 11 and 15 are the fourth tiles.
void AddMelds(FormRegistry& r, ControlArray<16>& slots, const char* name, int seat, double width, double height) {
  AddSlots(r, slots, name, width, height);
  for (int k = 0; k < 16; ++k) {
    slots[static_cast<std::size_t>(k)].Move(MeldSlot(seat, k).left, MeldSlot(seat, k).top);
    // The fourth tile of a kong lies over the middle tile.
    slots[static_cast<std::size_t>(k)].ZOrder = k % 4 == 3 ? 1 : 0;
  }
}

// An index of -1 marks a single control; elements of an array share one name and pass their own
// index.
Control& AddPicture(FormRegistry& r, Control& c, ControlKind kind, const char* name, double left, double top,
                    double width, double height, const char* picture, int index = -1) {
  r.Add(c, kind, name, nullptr, index).Place(left, top, width, height);
  c.Picture = picture;
  return c;
}

Control& AddPicture(FormRegistry& r, TableForm& f, ControlKind kind, const PictureSpec& s) {
  return AddPicture(r, f.*s.control, kind, s.name, s.left, s.top, s.width, s.height, s.picture);
}

void AddPortraits(FormRegistry& r, TableForm& f) {
  static const char* kPortraits[] = {"bmp/portrait1.bmp", "bmp/portrait2.bmp", "bmp/portrait3.bmp"};
  // The order is right, top, left, so element i belongs to seat i + 1. The frame takes the
  // portrait's place and a higher ZOrder, or the portrait could cover it.
  for (std::size_t i = 0; i < 3; ++i) {
    const TablePlace place = kPortraitPlaces[i];
    const int index = static_cast<int>(i);
    AddPicture(r, f.portraits[i], ControlKind::Image, "portraits", place.left, place.top, kPortraitSize,
               kPortraitSize, kPortraits[i], index);
    Control& frame = AddPicture(r, f.turnFrames[i], ControlKind::Image, "turnFrames", place.left, place.top,
                                kPortraitSize, kPortraitSize, "bmp/turn_frame.png", index);
    frame.ZOrder = 1;
    frame.Visible = false;
  }
}

// The height of 315 ends the label at 7845, clear of the hand row, which plays at 8000.
void AddOwnTurnLabel(FormRegistry& r, Control& label) {
  r.Add(label, ControlKind::Label, "ownTurnLabel").Place(kOwnTurnPlace.left, kOwnTurnPlace.top, 900, 315);
  label.Caption = "请出牌";
  label.Visible = false;
  label.style.fontPt = 10.5;
  label.style.bold = true;
  label.style.face = FontFace::Hei;
  label.style.color = kTurnGold;
}

void AddTileAreas(FormRegistry& r, TableForm& f) {
  AddSlots(r, f.wallTiles, "wallTiles", 375, 300);
  AddSlots(r, f.discardTiles, "discardTiles", 360, 525);
  // Five rows of fourteen: k = 20 is column 6 of row 1, at 5520, 3720. The last row ends at 6405,
  // and the settlement frame, reaching from 2985 to 6420, is sized to cover the whole grid, so the
  // two must change together.
  for (int k = 0; k < 70; ++k)
    f.discardTiles[static_cast<std::size_t>(k)].Move(3360 + 360 * (k % 14), 3000 + 720 * (k / 14));
  // Seats run 0 to 3 as own, right, top, left. The side seats' tiles are wider than they are high.
  AddMelds(r, f.ownMeldTiles, "ownMeldTiles", 0, 660, 990);
  AddMelds(r, f.rightMeldTiles, "rightMeldTiles", 1, 480, 420);
  AddMelds(r, f.topMeldTiles, "topMeldTiles", 2, 345, 525);
  AddMelds(r, f.leftMeldTiles, "leftMeldTiles", 3, 480, 420);
  AddSlots(r, f.rightRevealTiles, "rightRevealTiles", 480, 420);
  AddSlots(r, f.topRevealTiles, "topRevealTiles", 360, 525);
  AddSlots(r, f.leftRevealTiles, "leftRevealTiles", 480, 420);
  // The side columns step by 360 with tiles 420 high, so each tile overlaps its neighbour by 60;
  // the top row steps by exactly one tile width. The fourteenth side tile stands at 6360 and ends
  // at 6780.
  for (int k = 0; k < 14; ++k) {
    f.rightRevealTiles[static_cast<std::size_t>(k)].Move(kRightRevealLeft, 1680 + 360 * k);
    f.topRevealTiles[static_cast<std::size_t>(k)].Move(3480 + 360 * k, kTopRevealTop);
    f.leftRevealTiles[static_cast<std::size_t>(k)].Move(kLeftRevealLeft, 1680 + 360 * k);
  }
}

// The back strips stand where the hands are shown at the settlement, flush with the side
// columns' outer edge.
void AddBackStrips(FormRegistry& r, TableForm& f) {
  const auto addStrip = [&r](Control& strip, const char* name, StartStrip at, const char* picture) {
    AddPicture(r, strip, ControlKind::Picture, name, at.left, at.top, at.width, at.height, picture);
  };
  addStrip(f.rightBacks, "rightBacks", kRightBacksAtStart, "bmp/backs_right.bmp");
  addStrip(f.topBacks, "topBacks", kTopBacksAtStart, "bmp/backs_top.bmp");
  addStrip(f.leftBacks, "leftBacks", kLeftBacksAtStart, "bmp/backs_left.bmp");
}

void AddHandRow(FormRegistry& r, ControlArray<14>& row) {
  r.AddArray(row, ControlKind::Picture, "handTiles");
  // The step equals the slot width, so the tiles touch. The last slot ends at 9840, which leaves
  // 60 before the buttons at 9900.
  for (int k = 0; k < 14; ++k) {
    Control& slot = row[static_cast<std::size_t>(k)];
    slot.Place(600 + 660 * k, kStartHandTop, 660, 1050);
    slot.Picture = kHandBackPicture;
  }
}
}  // namespace

void TableForm::Init(FormRegistry& r) {
  for (const PictureSpec& wall : kClosedWalls) AddPicture(r, *this, ControlKind::Image, wall);
  AddPortraits(r, *this);
  AddOwnTurnLabel(r, ownTurnLabel);
  AddTileAreas(r, *this);
  AddBackStrips(r, *this);
  // Placed for seat 0 but hidden, so this position is only a starting value.
  AddPicture(r, startingSeatMarker, ControlKind::Image, "startingSeatMarker", SeatMarkerPlace(0).left,
             SeatMarkerPlace(0).top, 435, 435, "bmp/marker.bmp")
      .Visible = false;
  AddHandRow(r, handTiles);
  // Each button is disabled as it is added, so shuffleButton must be enabled after the loop; it is
  // the one button that can start play.
  for (const PictureSpec& button : kButtons) AddPicture(r, *this, ControlKind::Button, button).Enabled = false;
  shuffleButton.Enabled = true;

  r.AddTimer(handRedrawTimer, "handRedrawTimer", 100, false);
  r.AddTimer(discardGlideTimer, "discardGlideTimer", 50, false);
  r.AddTimer(paceTimer, "paceTimer", 1, false);
}
