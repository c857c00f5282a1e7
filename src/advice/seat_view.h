#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/inline_string.h"
#include "core/tile_counts.h"

struct Table;

// What one seat knows of a hand in play when it must discard: its own tiles, how many tiles the
// others hold and how many kongs they have, and the copies it cannot see anywhere on the table.
struct SeatView {
  int seat = 0;
  HandString hand;                 // the seat's concealed tiles, sorted
  std::array<int, 4> held{};       // concealed tiles per seat
  std::array<int, 4> kongs{};      // kongs per seat, which raise a winner's score
  std::array<std::uint32_t, 4> melded{};  // per seat, bit k set for a meld of kind k
  TileCounts unseen{};             // in the wall and the other hands

  bool operator==(const SeatView&) const = default;
};

// The view of a lone typed hand: nothing else in sight, the other three hands just dealt.
SeatView ViewOfLoneHand(std::string_view hand, int seat = 0);
// The view of seat s at the table now.
SeatView ViewAtTable(const Table& t, int seat);
