#pragma once
#include <array>

#include "advice/advice_state.h"
#include "advice/seat_play.h"
#include "core/host.h"
#include "core/pause.h"
#include "core/play_stats.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/table_state.h"
#include "online/online_state.h"
#include "sidegames/link_state.h"
#include "sidegames/puzzle_state.h"
#include "view/animation_state.h"
#include "view/form.h"

// The one state object the window owns for the life of the process.
class Game : public TableState {
 public:
  Game(Random& random, Host& host, Settings settings = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Random& random;
  Host& host;
  Settings settings;
  Form form;

  AnimationState anim;
  PuzzleState puzzle;
  LinkState link;
  OnlineState online;
  int BackgroundIndex = 0;  // 0: none chosen yet
  PlayStats stats;
  // Self-play: seat 0 answers every offer by the computer seats' rules and nothing pauses.
  bool autoPlay = false;
  PauseCause pause = PauseCause::None;
  int handSelection = -1;  // the hand tile the arrow keys have raised, -1: none
  PlayerRecord record;
  // majiang.ini was there but could not be read: a save would put the starting totals over the
  // real ones, so this run leaves the file alone.
  bool scoreFileUnreadable = false;
  // How each automated seat chooses its discards and claims.
  SeatPlays seatPlay{};
  AdviceState advice;
};
