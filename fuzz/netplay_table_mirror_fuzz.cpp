// A seat's mirror of the table fed whatever a server sends: it never crashes, and whenever it
// tells the window to draw, the table it hands over could be true: seats in range, no hand
// beyond fourteen tiles, no tile that is none, at most four of a kind in sight, melds that fit,
// a settlement that sums to zero.
//
// Input: byte 0 holds the own seat (low two bits); the rest is the server's messages, one a line.
#include <map>
#include <string>

#include "core/table.h"
#include "core/tiles.h"
#include "fuzz_targets.h"
#include "netplay/protocol.h"
#include "netplay/table_mirror.h"

namespace {
constexpr int kMostHeld = 14;

bool IsSeat(int seat) { return seat >= 0 && seat <= 3; }

std::string Shown(const Table& t) {
  std::string shown;
  for (const auto& hand : t.Hand) shown += std::string(hand.view()) + " ";
  return shown + "seat " + std::to_string(t.CurrentSeat) + " to act " + std::to_string(t.SeatToAct) + " discards " +
         std::to_string(t.DiscardCount);
}

// Every tile face up or in the own hand, by kind: the same tile cannot be in two places.
std::map<std::string, int> TilesInSight(const Table& t) {
  std::map<std::string, int> seen;
  for (const auto& hand : t.Hand) {
    for (int i = 1; i <= TileCount(hand.view()); ++i) {
      const std::string tile(TileAt(hand.view(), i));
      if (IsTileKindCode(tile)) ++seen[tile];
    }
  }
  for (const SeatMelds& melds : t.Melds) {
    for (int m = 0; m < std::min(melds.count, 4); ++m) seen[std::string(melds.melds[static_cast<std::size_t>(m)].tile.view())] += melds.melds[static_cast<std::size_t>(m)].tiles;
  }
  return seen;
}

void CheckDrawable(const Table& t) {
  const std::string shown = Shown(t);
  FuzzCheck(IsSeat(t.CurrentSeat) && IsSeat(t.LastDiscarder) && IsSeat(t.LastDrawer), "the table's seats are in range", shown);
  FuzzCheck(t.SeatToAct == -1 || IsSeat(t.SeatToAct), "the seat to act is a seat or none", shown);
  for (int s = 0; s < 4; ++s) {
    const auto hand = t.Hand[static_cast<std::size_t>(s)].view();
    FuzzCheck(TileCount(hand) <= kMostHeld, "no hand holds more than fourteen tiles", shown);
    for (int i = 1; i <= TileCount(hand); ++i) {
      const std::string tile(TileAt(hand, i));
      FuzzCheck(IsTileKindCode(tile) || (s != 0 && tile == kNoTile), "a hand holds real tiles, others' hidden ones", shown);
    }
    const SeatMelds& melds = t.Melds[static_cast<std::size_t>(s)];
    FuzzCheck(melds.count >= 0 && melds.count <= 4 && melds.kongs >= 0 && melds.kongs <= melds.count,
              "a seat has at most four melds, its kongs among them", shown);
  }
  for (const auto& [tile, count] : TilesInSight(t)) FuzzCheck(count <= 4, "at most four of a kind are in sight", tile + " in " + shown);
  FuzzCheck(t.DiscardCount >= 0 && t.DiscardCount <= static_cast<int>(t.Discards.size()), "the discards fit the table", shown);
  FuzzCheck(t.WallLeft >= 0 && t.WallLeft <= 108 && t.WallPos >= 0 && t.WallPos <= 109, "the wall is in range", shown);
}

// Checks the table each time the window would draw it.
class DrawingChecks : public TableEvents {
 public:
  void dealt(const Table& t) override { CheckDrawable(t); }
  void drew(const Table& t, int seat) override { CheckSeatDrawn(t, seat); }
  void drewReplacement(const Table& t, int seat, int slot) override {
    FuzzCheck(slot >= 0 && slot < 108, "a replacement comes from the wall", std::to_string(slot));
    CheckSeatDrawn(t, seat);
  }
  void discarded(const Table& t) override { CheckDrawable(t); }
  void melded(const Table& t, int seat, MeldKind, std::string_view tile) override {
    FuzzCheck(IsTileKindCode(tile), "a meld is of a real tile", tile);
    CheckSeatDrawn(t, seat);
  }
  void offerChanged(const Table& t) override { CheckDrawable(t); }
  void settled(const Table& t) override {
    CheckDrawable(t);
    long long sum = 0;
    for (const int units : t.LastSettlement) sum += units;
    FuzzCheck(sum == 0, "a settlement sums to zero", std::to_string(sum));
  }

 private:
  static void CheckSeatDrawn(const Table& t, int seat) {
    FuzzCheck(IsSeat(seat), "an event names a seat", std::to_string(seat));
    CheckDrawable(t);
  }
};
}  // namespace

int FuzzNetplayTableMirror(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QByteArray messages(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  DrawingChecks checks;
  TableMirror mirror(checks);
  mirror.setOwnSeat(data[0] & 3);
  for (const QByteArray& line : messages.split('\n')) {
    const auto message = ReadServerMessage(line);
    if (!message) continue;
    mirror.apply(*message);
    if (mirror.ask()) FuzzCheck(mirror.ask()->deadlineMs >= 0, "an answer's time is not negative");
  }
  return 0;
}
