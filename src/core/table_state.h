#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/inline_string.h"
#include "core/seat_hand.h"
#include "core/tiles.h"

// What the table waits for from the player; a control acts only when the table waits for it.
enum class PlayerPrompt : std::uint8_t {
  None,          // no input acts on the hand
  Discard,       // the player holds a tile too many
  ClaimOffer,    // another seat's discard: the offered claim or pass; a tile click passes
  OwnTurnOffer,  // the player's own turn: the offered win or kong, pass, or a discard
};

using WallSlots = std::array<TileCode, 109>;
using MeldCell = InlineString<2>;
// Cell 0 the meld count (" 1"), cells 1..4 the meld tiles, cell 5 the kong count ("1").
using MeldRowCells = std::array<MeldCell, 11>;

inline constexpr int kMeldCountCell = 0;
inline constexpr int kKongCountCell = 5;

// The mahjong table's shared state.
struct TableState {
  WallSlots Wall{};
  std::array<SeatHand, 4> Hand{};
  TileCode LastDiscard = "00";
  int LastDiscarder = 0;
  int DiscardCount = 0;
  int LastDrawer = 0;
  TileCode LastDrawn;
  int WallPos = 0;
  int WallLeft = 0;
  int KongDraws = 0;
  int CurrentSeat = 0;
  std::array<MeldRowCells, 4> MeldRow{};
  int AwaitingPlayer = 0;
  int HandOver = 0;
  PlayerPrompt Prompt = PlayerPrompt::None;
  int SeatToAct = -1;  // the seat drawing, discarding or answering an offer; -1 outside a hand
  bool HandLoopRunning = false;  // the deal's turn loop has not returned yet
  QuadPatternTable QuadPatterns{};
  TileImagePathTable TileImagePath{};
  std::array<double, 218> WallSlotPos{};  // Left of slot i at i, Top at i + 109
  std::string InstallId;
  int InstallNumber = 0;
  std::string NoticeText;
};

int MeldCount(const TableState& t, int seat);
int KongCount(const TableState& t, int seat);
void SetMeldCount(TableState& t, int seat, int count);  // written " n"
void SetKongCount(TableState& t, int seat, int count);  // written "n"
// A new meld of the seat: the count first, then the cell it names (cells 1..4 only, so the kong
// count in cell 5 is never overwritten).
void RecordMeld(TableState& t, int seat, std::string_view tile);
