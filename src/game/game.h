#pragma once
#include <array>
#include <string>

#include "advice/seat_play.h"
#include "advice/strong_play.h"
#include "core/player_record.h"
#include "core/random.h"
#include "storage/settings.h"
#include "core/table.h"
#include "engine/table_play.h"
#include "game/advice_state.h"
#include "game/friends_events.h"
#include "game/friends_state.h"
#include "game/host.h"
#include "game/pause.h"
#include "game/window_events.h"
#include "online/online_state.h"
#include "sidegames/link_state.h"
#include "sidegames/puzzle_state.h"
#include "view/animation_state.h"
#include "view/form.h"
#include "view/wall_layout.h"

// The window's game for the life of the process: the table, the Form that shows it, the side
// games and online parts, and the host; the handlers take it.
class Game {
 public:
  Game(Random& random, Host& host, Settings settings = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Random& random;
  Host& host;
  Settings settings;
  Table table;
  Form form;

  AnimationState anim;
  PuzzleState puzzle;
  LinkState link;
  OnlineState online;
  std::string InstallId;
  int InstallNumber = 0;
  std::string NoticeText;
  TileImagePathTable TileImagePath{};
  WallSlotPositions WallSlotPos{};
  int BackgroundIndex = 0;  // 0: none chosen yet
  PauseCause pause = PauseCause::None;
  int handSelection = -1;  // the hand tile the arrow keys have raised, -1: none
  PlayerRecord record;
  // majiang.ini was there but could not be read: a save would put the starting totals over the
  // real ones, so this run leaves the file alone.
  bool scoreFileUnreadable = false;
  AdviceState advice;
  FriendsState friends;

  // The table whose totals are the player's own, kept in the score file: the Game's table, unless
  // a table with friends is shown in its place.
  Table& ownTable() { return friends.active ? friends.ownTable : table; }
  const Table& ownTable() const { return friends.active ? friends.ownTable : table; }

  WindowEvents events{*this};
  // The computer seats as the player's settings choose them; the player answers at the window,
  // and the hand is paced.
  AdvisedChoices seats{random, {}, settings.strongOpponents};
  TablePlay play{table, events, seats, 1, true};
  // The events of a table on the server, drawn on the same Form.
  FriendsEvents friendsEvents{*this};
};
