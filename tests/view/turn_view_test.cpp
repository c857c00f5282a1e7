/*
 * Checks how the table shows whose turn it is, with a frame for each of seats 1 to 3 and a label
 * for seat 0. One test sets seat, phase and offer, runs the score board's tick, then reads what is
 * visible; the other compares each frame's box with its portrait's.
 */
#include "view/turn_view.h"

#include <gtest/gtest.h>

#include <array>

#include "game/score_board.h"
#include "support/game_fixture.h"

namespace {
class TurnView : public GameFixture {};

struct TurnCase {
  // With -1 no frame or label is expected; seat s from 1 to 3 expects framed[s - 1], so seat 2
  // gives {false, true, false}.
  int seatToAct;
  HandPhase phase;
  Offer offer;
  std::array<bool, 3> framed;  // right, top, left
  bool askedToDiscard;
};

TEST_F(TurnView, FramesTheSeatToActAndAsksForTheDiscardOnlyWhileOneIsDue) {
  const TurnCase cases[] = {
      {-1, HandPhase::Dealing, {}, {false, false, false}, false},
      {0, HandPhase::SeatTurn, {}, {false, false, false}, false},  // drawing, nothing to click yet
      {0, HandPhase::PlayerTurn, {}, {false, false, false}, true},
      {0, HandPhase::PlayerTurn, {.win = true}, {false, false, false}, true},
      {0, HandPhase::ClaimOffer, {.pong = true}, {false, false, false}, false},  // the claim buttons ask
      {1, HandPhase::SeatTurn, {}, {true, false, false}, false},
      {2, HandPhase::SeatTurn, {}, {false, true, false}, false},
      {3, HandPhase::SeatTurn, {}, {false, false, true}, false},
  };
  // The rows share one game, so a frame or label left visible by the row before also fails.
  for (const TurnCase& c : cases) {
    game.table.SeatToAct = c.seatToAct;
    SetOffer(game, c.phase, c.offer);
    OnScoreBoardTick(game);  // the score board's tick keeps the turn shown
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(game.form.turnFrames[i].Visible, c.framed[i]) << "seat " << c.seatToAct << ", frame " << i;
    }
    EXPECT_EQ(game.form.ownTurnLabel.Visible, c.askedToDiscard) << "seat " << c.seatToAct;
  }
}

TEST_F(TurnView, EachFrameLiesExactlyOverItsPortrait) {
  for (std::size_t i = 0; i < 3; ++i) {
    const Control& frame = game.form.turnFrames[i];
    const Control& portrait = game.form.portraits[i];
    EXPECT_EQ(frame.Left, portrait.Left);
    EXPECT_EQ(frame.Top, portrait.Top);
    EXPECT_EQ(frame.Width, portrait.Width);
    EXPECT_EQ(frame.Height, portrait.Height);
    // The boxes coincide, so the order must differ.
    EXPECT_GT(frame.ZOrder, portrait.ZOrder);
    EXPECT_FALSE(frame.Visible);
  }
}
}  // namespace
