#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/inline_string.h"
#include "core/play_stats.h"
#include "core/seat_hand.h"
#include "core/tile_counts.h"
#include "core/tiles.h"

// What the table waits for. Every input is checked against it first, so a click that arrives
// inside a pause or after the settlement does nothing.
enum class HandPhase : std::uint8_t {
  Dealing,     // no hand in play: the deal starts the next one
  SeatTurn,    // a seat draws, melds or discards; nothing the player does acts on the hand
  ClaimOffer,  // the player may claim another seat's discard, or pass
  PlayerTurn,  // the player holds a tile too many: a discard, or the offered win or kong
  Settling,    // the hand is settled and the deal's loop makes its last pauses
  Settled,     // the settlement stands until the next hand
};

// The claims offered to the player; a pass is offered with any of them.
struct Offer {
  bool win = false;
  bool kong = false;
  bool pong = false;
  bool any() const { return win || kong || pong; }
  bool operator==(const Offer&) const = default;
};

struct Meld {
  TileCode tile;
  std::uint8_t tiles = 0;  // laid face up: three for a pong, four for a kong
};

// A seat's melds this hand; the table has room for the first four, the count goes on.
struct SeatMelds {
  int count = 0;
  int kongs = 0;
  std::array<Meld, 4> melds{};
};

using WallSlots = std::array<TileCode, 109>;
// Units of 50 points per seat, summing to zero.
using Settlement = std::array<int, 4>;
inline constexpr int kPointsPerUnit = 50;
// Every seat's total at the first start and after a new game.
inline constexpr int kStartingTotal = 8000;

// One mahjong table: the wall, the hands, the melds and discards of the hand in play, whose move
// it is, and the totals the settlements have moved. It knows no window.
struct Table {
  WallSlots Wall{};
  std::array<SeatHand, 4> Hand{};
  TileCode LastDiscard = "00";
  int LastDiscarder = 0;
  int DiscardCount = 0;
  // The hand's discards in order, DiscardCount of them; a claimed one stays among them.
  std::array<TileCode, 108> Discards{};
  // The latest discard has reached its place among the others, where every seat can see it.
  bool LatestDiscardLanded = false;
  int LastDrawer = 0;
  TileCode LastDrawn;
  int WallPos = 0;
  int WallLeft = 0;
  int KongDraws = 0;
  int BreakDie = 1;  // where the wall is broken open, 1..6
  int CurrentSeat = 0;  // the starting seat, then the seat whose turn it is
  std::array<SeatMelds, 4> Melds{};
  HandPhase Phase = HandPhase::Dealing;
  Offer Offered;
  int SeatToAct = -1;  // the seat drawing, discarding or answering an offer; -1 outside a hand
  // Seats played by a person's rules (bit s: seat s): offered their claims, kongs and wins and
  // asked for their discards, whoever answers; the others play by the computer seats' rules.
  std::uint8_t People = 1;
  Settlement LastSettlement{};
  // Carried from run to run by the score file.
  std::array<long long, 4> Totals{kStartingTotal, kStartingTotal, kStartingTotal, kStartingTotal};
  std::array<long long, 4> RunPoints{};  // moved since the program started
  PlayStats Stats;
};

inline bool IsSettled(const Table& t) { return t.Phase == HandPhase::Settling || t.Phase == HandPhase::Settled; }
// From the deal to the settlement's last pause: the deal's turn loop has not returned yet.
inline bool HandInPlay(const Table& t) { return t.Phase != HandPhase::Dealing && t.Phase != HandPhase::Settled; }
inline bool IsPerson(const Table& t, int seat) { return (t.People >> (seat & 3) & 1U) != 0; }
inline bool PlayerMustDiscard(const Table& t) { return t.Phase == HandPhase::PlayerTurn; }
inline int MeldCount(const Table& t, int seat) { return t.Melds[static_cast<std::size_t>(seat)].count; }
inline int KongCount(const Table& t, int seat) { return t.Melds[static_cast<std::size_t>(seat)].kongs; }
// The tile of meld m (1..4) of the seat, or none.
std::string_view MeldTile(const Table& t, int seat, int m);
// The last of the seat's first four melds made of `tile`, or 0.
int MeldOf(const Table& t, int seat, std::string_view tile);
// A new meld of the seat laid with `tiles` tiles face up.
void RecordMeld(Table& t, int seat, std::string_view tile, int tiles);
// A kong counted for the seat: its kong count and the work counter.
void CountKong(Table& t, int seat);
// The copies of each kind a seat sees on the table: its hand, the discards that have landed and
// the melds' faces. A claimed discard lies among the discards and stands in its meld: it counts
// once.
TileCounts SeenBy(const Table& t, int seat);
