/*
 * Looks up where things stand for a seat, numbered 0 bottom, 1 right, 2 top, 3 left. The place
 * functions read fixed coordinates, and the two area functions pick the matching slot array of the
 * form. A number out of range gives the place 0, 0 or an empty area instead of reading past a
 * table.
 */
#include "view/table_form.h"
#include "view/table_places.h"

namespace {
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
// The side markers are 435 high and end at 3765, just above the portraits at 3840; the top one
// starts 60 right of its portrait's edge at 7110.
constexpr TablePlace kSeatMarkerPlaces[4] = {{82, 8308}, {11287, 3330}, {7170, 742}, {307, 3330}};
}  // namespace

// Slots go in fours, one meld each: k = 5 is the second tile of the second meld, for seat 0 at
// 8040, 7440. Its fourth tile, k = 7, has the same left and stands 240 higher.
TablePlace MeldSlot(int seat, int k) {
  if (seat < 0 || seat > 3 || k < 0 || k > 15) return {0, 0};
  return kMeldSlots[seat][k];
}

TablePlace SeatMarkerPlace(int seat) { return seat >= 0 && seat <= 3 ? kSeatMarkerPlaces[seat] : TablePlace{0, 0}; }

// The right seat starts 255 short of the outer edge of its reveal column, whose tiles are 480
// wide.
TablePlace GlideStart(int seat) {
  // From the hand row, or from the seat's strip of backs, so the tile visibly leaves that seat.
  const TablePlace starts[4] = {
      {4000, 8000}, {kRightRevealLeft + 480 - 255, 3600}, {4000, kTopRevealTop}, {kLeftRevealLeft, 3600}};
  return seat >= 0 && seat <= 3 ? starts[seat] : TablePlace{0, 0};
}

Area TableForm::MeldArea(int seat) {
  switch (seat) {
    case 0: return ownMeldTiles;
    case 1: return rightMeldTiles;
    case 2: return topMeldTiles;
    case 3: return leftMeldTiles;
    default: return {};
  }
}

// Seat 0 has no reveal area and gets the empty one; RevealHands starts at seat 1 for that reason.
Area TableForm::RevealArea(int seat) {
  switch (seat) {
    case 1: return rightRevealTiles;
    case 2: return topRevealTiles;
    case 3: return leftRevealTiles;
    default: return {};
  }
}
