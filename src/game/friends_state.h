#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/table.h"

// The window's side of a table with friends on the server. While it is shown the Game's table is
// the server's table as this seat sees it, with this window's seat at the bottom; the window's
// own table waits here until the player leaves.
struct FriendsState {
  bool connecting = false;
  bool active = false;  // joined: the window shows the server's table
  bool creator = false;
  bool started = false;
  bool rejoining = false;  // the connection dropped: the seat is being taken back
  std::string code;
  std::array<std::string, 4> names;  // bottom, right, top, left
  std::array<bool, 4> people{};
  std::int64_t answerDeadlineMs = -1;  // on the host's clock; -1 while the table waits for no answer of ours
  std::uint32_t askSerial = 0;  // of the latest ask, which an answer repeats
  Table ownTable;
  bool ownShuffleEnabled = true, ownDealEnabled = false, ownNextHandEnabled = false;
};
