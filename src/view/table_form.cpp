#include "view/table_form.h"

#include "engine/controls.h"
#include "engine/hand_start.h"
#include "view/discard_view.h"
#include "view/hand_view.h"

namespace {
// Each computer seat's pieces stand side by side, never over one another: the portrait with its
// score labels at the window's edge, then the melds, then the concealed hand (or the hand shown
// at the settlement) towards the wall.
constexpr double kRightMeldLeft = 10470;
constexpr double kLeftMeldLeft = 1260;
constexpr double kRightRevealLeft = 9945;
constexpr double kLeftRevealLeft = 1920;
constexpr double kTopRevealTop = 1560;

// Meld slots 4n-4, 4n-3, 4n-2 and the fourth tile 4n-1, per seat and meld n.
constexpr TablePlace kMeldSlots[4][16] = {
    {{10320, 7440}, {9720, 7440}, {10920, 7440}, {10320, 7200}, {8640, 7440}, {8040, 7440}, {7440, 7440}, {8040, 7200},
     {6360, 7440}, {5760, 7440}, {5160, 7440}, {5760, 7200}, {4080, 7440}, {3480, 7440}, {2880, 7440}, {3480, 7200}},
    {{kRightMeldLeft, 840}, {kRightMeldLeft, 1200}, {kRightMeldLeft, 1560}, {kRightMeldLeft, 1080},
     {kRightMeldLeft, 2040}, {kRightMeldLeft, 2400}, {kRightMeldLeft, 2760}, {kRightMeldLeft, 2280},
     {kRightMeldLeft, 3240}, {kRightMeldLeft, 3600}, {kRightMeldLeft, 3960}, {kRightMeldLeft, 3480},
     {kRightMeldLeft, 4440}, {kRightMeldLeft, 4800}, {kRightMeldLeft, 5160}, {kRightMeldLeft, 4680}},
    {{1320, 720}, {1680, 720}, {2040, 720}, {1680, 600}, {2520, 720}, {2880, 720}, {3240, 720}, {2880, 600},
     {3720, 720}, {4080, 720}, {4440, 720}, {4080, 600}, {4920, 720}, {5280, 720}, {5640, 720}, {5280, 600}},
    {{kLeftMeldLeft, 6480}, {kLeftMeldLeft, 6120}, {kLeftMeldLeft, 5760}, {kLeftMeldLeft, 6000},
     {kLeftMeldLeft, 5160}, {kLeftMeldLeft, 4800}, {kLeftMeldLeft, 4440}, {kLeftMeldLeft, 4680},
     {kLeftMeldLeft, 3840}, {kLeftMeldLeft, 3480}, {kLeftMeldLeft, 3120}, {kLeftMeldLeft, 3360},
     {kLeftMeldLeft, 2520}, {kLeftMeldLeft, 2160}, {kLeftMeldLeft, 1800}, {kLeftMeldLeft, 2040}}};

// Right, top and left: the side portraits stand inside the window's edges, the top one right of
// the top seat's melds and below the title strip.
constexpr TablePlace kPortraitPlaces[3] = {{10980, 3840}, {6060, 435}, {0, 3840}};
constexpr TablePlace kSeatMarkerPlaces[4] = {{82, 8308}, {11287, 3330}, {7170, 742}, {307, 3330}};
constexpr double kPortraitSize = 1050;
// Above the first tiles of the player's hand, where the eye already is.
constexpr TablePlace kOwnTurnPlace = {600, 7530};
constexpr std::uint32_t kTurnGold = 0xFFD23C;

template <std::size_t N>
void AddSlots(FormRegistry& r, ControlArray<N>& slots, const char* name, double width, double height) {
  r.AddArray(slots, ControlKind::Image, name);
  for (Control& c : slots) {
    c.Width = width;
    c.Height = height;
    c.Visible = false;
  }
}

void AddMelds(FormRegistry& r, ControlArray<16>& slots, const char* name, int seat, double width, double height) {
  AddSlots(r, slots, name, width, height);
  for (int k = 0; k < 16; ++k) {
    slots[static_cast<std::size_t>(k)].Move(kMeldSlots[seat][k].left, kMeldSlots[seat][k].top);
    // The fourth tile of a kong lies over the middle tile.
    slots[static_cast<std::size_t>(k)].ZOrder = k % 4 == 3 ? 1 : 0;
  }
}

void AddPicture(FormRegistry& r, Control& c, ControlKind kind, const char* name, double left, double top,
                double width, double height, const char* picture) {
  r.Add(c, kind, name).Place(left, top, width, height);
  c.Picture = picture;
}
}  // namespace

TablePlace MeldSlot(int seat, int k) {
  if (seat < 0 || seat > 3 || k < 0 || k > 15) return {0, 0};
  return kMeldSlots[seat][k];
}

TablePlace SeatMarkerPlace(int seat) { return seat >= 0 && seat <= 3 ? kSeatMarkerPlaces[seat] : TablePlace{0, 0}; }

TablePlace GlideStart(int seat) {
  // From the hand row, or from the seat's strip of backs, so the tile visibly leaves that seat.
  const TablePlace starts[4] = {
      {4000, 8000}, {kRightRevealLeft + 480 - 255, 3600}, {4000, kTopRevealTop}, {kLeftRevealLeft, 3600}};
  return seat >= 0 && seat <= 3 ? starts[seat] : TablePlace{0, 0};
}

void TableForm::Init(FormRegistry& r) {
  AddPicture(r, Image2, ControlKind::Image, "Image2", 2752, 3071, 375, 3075, "bmp/wall_left.bmp");
  AddPicture(r, Image3, ControlKind::Image, "Image3", 8640, 3071, 375, 3075, "bmp/wall_right.bmp");
  AddPicture(r, Image4, ControlKind::Image, "Image4", 4220, 2182, 3420, 540, "bmp/wall_top.bmp");
  AddPicture(r, Image5, ControlKind::Image, "Image5", 4220, 6765, 3420, 540, "bmp/wall_bottom.bmp");
  static const char* kPortraits[] = {"bmp/portrait1.bmp", "bmp/portrait2.bmp", "bmp/portrait3.bmp"};
  for (std::size_t i = 0; i < 3; ++i) {
    const TablePlace place = kPortraitPlaces[i];
    AddPicture(r, Portrait[i], ControlKind::Image, "Portrait", place.left, place.top, kPortraitSize, kPortraitSize,
               kPortraits[i]);
    Portrait[i].index = static_cast<int>(i);
    AddPicture(r, TurnFrame[i], ControlKind::Image, "TurnFrame", place.left, place.top, kPortraitSize, kPortraitSize,
               "bmp/turn_frame.png");
    TurnFrame[i].index = static_cast<int>(i);
    TurnFrame[i].ZOrder = 1;
    TurnFrame[i].Visible = false;
  }
  r.Add(OwnTurnLabel, ControlKind::Label, "OwnTurnLabel").Place(kOwnTurnPlace.left, kOwnTurnPlace.top, 900, 315);
  OwnTurnLabel.Caption = "请出牌";
  OwnTurnLabel.Visible = false;
  OwnTurnLabel.style.fontPt = 10.5;
  OwnTurnLabel.style.bold = true;
  OwnTurnLabel.style.face = FontFace::Hei;
  OwnTurnLabel.style.color = kTurnGold;

  AddSlots(r, Image8, "Image8", 375, 300);
  AddSlots(r, Image7, "Image7", 360, 525);
  for (int k = 0; k < 70; ++k) Image7[static_cast<std::size_t>(k)].Move(3360 + 360 * (k % 14), 3000 + 720 * (k / 14));
  AddMelds(r, Image6, "Image6", 0, 660, 990);
  AddMelds(r, Image9, "Image9", 1, 480, 420);
  AddMelds(r, Image10, "Image10", 2, 345, 525);
  AddMelds(r, Image11, "Image11", 3, 480, 420);
  AddSlots(r, Image14, "Image14", 480, 420);
  AddSlots(r, Image15, "Image15", 360, 525);
  AddSlots(r, Image13, "Image13", 480, 420);
  for (int k = 0; k < 14; ++k) {
    Image14[static_cast<std::size_t>(k)].Move(kRightRevealLeft, 1680 + 360 * k);
    Image15[static_cast<std::size_t>(k)].Move(3480 + 360 * k, kTopRevealTop);
    Image13[static_cast<std::size_t>(k)].Move(kLeftRevealLeft, 1680 + 360 * k);
  }

  // The back strips stand where the hands are shown at the settlement, flush with the side
  // columns' outer edge.
  AddPicture(r, Picture9, ControlKind::Picture, "Picture9", kRightRevealLeft + 480 - 255, 1680, 255, 5295,
             "bmp/backs_right.bmp");
  AddPicture(r, Picture10, ControlKind::Picture, "Picture10", 3480, kTopRevealTop, 5055, 550, "bmp/backs_top.bmp");
  AddPicture(r, Picture11, ControlKind::Picture, "Picture11", kLeftRevealLeft, 1680, 240, 5280, "bmp/backs_left.bmp");
  AddPicture(r, Image12, ControlKind::Image, "Image12", kSeatMarkerPlaces[0].left, kSeatMarkerPlaces[0].top, 435, 435,
             "bmp/marker.bmp");
  Image12.Visible = false;

  r.AddArray(Picture8, ControlKind::Picture, "Picture8");
  for (int k = 0; k < 14; ++k) {
    Control& slot = Picture8[static_cast<std::size_t>(k)];
    slot.Place(600 + 660 * k, 7333, 660, 1050);
    slot.Picture = "bmp/hand_back.bmp";
    slot.onClick = Picture8_Click;
    slot.onMouseMove = Picture8_MouseMove;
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
  const Button buttons[] = {{&Command2, "Command2", 9900, 2100, "bj/btn_xipai.jpg", Command2_Click},
                            {&Command3, "Command3", 9900, 2100, "bj/btn_kaishi.jpg", Command3_Click},
                            {&Command8, "Command8", 9900, 2100, "bj/btn_xiayiju.jpg", Command8_Click},
                            {&Command4, "Command4", 9900, 510, "bj/btn_peng.jpg", Command4_Click},
                            {&Command5, "Command5", 10425, 510, "bj/btn_gang.jpg", Command5_Click},
                            {&Command6, "Command6", 10950, 510, "bj/btn_guo.jpg", Command6_Click},
                            {&Command7, "Command7", 11475, 510, "bj/btn_hu.jpg", Command7_Click}};
  for (const Button& b : buttons) {
    AddPicture(r, *b.button, ControlKind::Button, b.name, b.left, 8520, b.width, 375, b.picture);
    b.button->Enabled = false;
    b.button->onClick = b.onClick;
  }
  Command2.Enabled = true;

  r.AddTimer(Timer1, "Timer1", 100, false, Timer1_Timer);
  r.AddTimer(Timer2, "Timer2", 50, false, Timer2_Timer);
}

Area TableForm::MeldArea(int seat) {
  switch (seat) {
    case 0: return Image6;
    case 1: return Image9;
    case 2: return Image10;
    case 3: return Image11;
    default: return {};
  }
}

Area TableForm::RevealArea(int seat) {
  switch (seat) {
    case 1: return Image14;
    case 2: return Image15;
    case 3: return Image13;
    default: return {};
  }
}
