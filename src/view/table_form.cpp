#include "view/table_form.h"

#include "engine/controls.h"
#include "engine/hand_start.h"
#include "view/discard_view.h"
#include "view/hand_view.h"

namespace {
// Meld slots 4n-4, 4n-3, 4n-2 and the fourth tile 4n-1, per seat and meld n.
constexpr MeldSlotPlace kMeldSlots[4][16] = {
    {{10320, 7440}, {9720, 7440}, {10920, 7440}, {10320, 7200}, {8640, 7440}, {8040, 7440}, {7440, 7440}, {8040, 7200},
     {6360, 7440}, {5760, 7440}, {5160, 7440}, {5760, 7200}, {4080, 7440}, {3480, 7440}, {2880, 7440}, {3480, 7200}},
    {{10800, 840}, {10800, 1200}, {10800, 1560}, {10800, 1080}, {10800, 2040}, {10800, 2400}, {10800, 2760},
     {10800, 2280}, {10800, 3240}, {10800, 3600}, {10800, 3960}, {10800, 3480}, {10800, 4440}, {10800, 4800},
     {10800, 5160}, {10800, 4680}},
    {{1320, 720}, {1680, 720}, {2040, 720}, {1680, 600}, {2520, 720}, {2880, 720}, {3240, 720}, {2880, 600},
     {3720, 720}, {4080, 720}, {4440, 720}, {4080, 600}, {4920, 720}, {5280, 720}, {5640, 720}, {5280, 600}},
    {{480, 6480}, {480, 6120}, {480, 5760}, {480, 6000}, {480, 5160}, {480, 4800}, {480, 4440}, {480, 4680},
     {480, 3840}, {480, 3480}, {480, 3120}, {480, 3360}, {480, 2520}, {480, 2160}, {480, 1800}, {480, 2040}}};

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

MeldSlotPlace MeldSlot(int seat, int k) {
  if (seat < 0 || seat > 3 || k < 0 || k > 15) return {0, 0};
  return kMeldSlots[seat][k];
}

void TableForm::Init(FormRegistry& r) {
  AddPicture(r, Image2, ControlKind::Image, "Image2", 2752, 3071, 375, 3075, "bmp/wall_left.bmp");
  AddPicture(r, Image3, ControlKind::Image, "Image3", 8640, 3071, 375, 3075, "bmp/wall_right.bmp");
  AddPicture(r, Image4, ControlKind::Image, "Image4", 4220, 2182, 3420, 540, "bmp/wall_top.bmp");
  AddPicture(r, Image5, ControlKind::Image, "Image5", 4220, 6765, 3420, 540, "bmp/wall_bottom.bmp");
  static const char* kPortraits[] = {"bmp/portrait1.bmp", "bmp/portrait2.bmp", "bmp/portrait3.bmp"};
  static constexpr double kPortraitPlaces[3][2] = {{11040, 3840}, {5520, 360}, {-120, 3840}};
  for (int i = 0; i < 3; ++i) {
    AddPicture(r, Portrait[static_cast<std::size_t>(i)], ControlKind::Image, "Portrait", kPortraitPlaces[i][0],
               kPortraitPlaces[i][1], 1050, 1050, kPortraits[i]);
    Portrait[static_cast<std::size_t>(i)].index = i;
  }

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
    Image14[static_cast<std::size_t>(k)].Move(9960, 1680 + 360 * k);
    Image15[static_cast<std::size_t>(k)].Move(3480 + 360 * k, 1200);
    Image13[static_cast<std::size_t>(k)].Move(1320, 1680 + 360 * k);
  }

  AddPicture(r, Picture9, ControlKind::Picture, "Picture9", 10200, 1680, 255, 5295, "bmp/backs_right.bmp");
  AddPicture(r, Picture10, ControlKind::Picture, "Picture10", 3480, 960, 5055, 550, "bmp/backs_top.bmp");
  AddPicture(r, Picture11, ControlKind::Picture, "Picture11", 1320, 1680, 240, 5280, "bmp/backs_left.bmp");
  AddPicture(r, Image12, ControlKind::Image, "Image12", 5493, 9294, 435, 435, "bmp/marker.bmp");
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
