#include "view/turn_view.h"

#include <gtest/gtest.h>

#include <array>

#include "scoring/score_board.h"
#include "support/game_fixture.h"

namespace {
class TurnView : public GameFixture {};

struct TurnCase {
  int seatToAct;
  PlayerPrompt prompt;
  std::array<bool, 3> framed;  // right, top, left
  bool askedToDiscard;
};

TEST_F(TurnView, FramesTheSeatToActAndAsksForTheDiscardOnlyWhileOneIsDue) {
  const TurnCase cases[] = {
      {-1, PlayerPrompt::None, {false, false, false}, false},
      {0, PlayerPrompt::None, {false, false, false}, false},  // drawing, nothing to click yet
      {0, PlayerPrompt::Discard, {false, false, false}, true},
      {0, PlayerPrompt::OwnTurnOffer, {false, false, false}, true},
      {0, PlayerPrompt::ClaimOffer, {false, false, false}, false},  // the claim buttons ask
      {1, PlayerPrompt::None, {true, false, false}, false},
      {2, PlayerPrompt::None, {false, true, false}, false},
      {3, PlayerPrompt::None, {false, false, true}, false},
  };
  for (const TurnCase& c : cases) {
    game.SeatToAct = c.seatToAct;
    game.Prompt = c.prompt;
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
    EXPECT_GT(frame.ZOrder, portrait.ZOrder);
    EXPECT_FALSE(frame.Visible);
  }
}
}  // namespace
