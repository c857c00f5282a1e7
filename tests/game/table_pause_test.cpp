// A pause stops the table where it stands: a hand paused in the middle of a glide or of a claim
// offer ends exactly as the same hand unpaused, only later by the length of the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/random.h"
#include "game/controls.h"
#include "game/hand_start.h"
#include "game/table_keys.h"
#include "game/keys.h"
#include "game/puzzle_game.h"
#include "support/fake_host.h"
#include "support/game_fixture.h"
#include "game/chrome.h"

namespace {
constexpr std::int64_t kPauseMs = 730;

// Takes wins and pongs, passes the rest, throws the first tile.
void SteadyPlayer(Game& g) {
  if (g.form.winButton.Enabled) return OnWinButtonClicked(g);
  if (g.form.pongButton.Enabled) return OnPongButtonClicked(g);
  if (g.form.passButton.Enabled) return OnPassButtonClicked(g);
  if (PlayerMustDiscard(g.table)) OnHandTileClicked(g, 0);
}

struct HandRun : SeededGame {
  HandRun() : SeededGame(23) { game.form.speedBar.Value = 5; }
  std::vector<std::int64_t> handEnds;
  void PlayHands(int hands) {
    OnShuffleButtonClicked(game);
    for (int hand = 0; hand < hands; ++hand) {
      if (hand > 0) OnNextHandButtonClicked(game);
      OnDealButtonClicked(game);
      host.playHand();
      ASSERT_TRUE(IsSettled(game.table));
      ASSERT_FALSE(host.hung);
      handEnds.push_back(host.now());
    }
  }
};

std::string EndState(const Game& g) {
  const Form& f = g.form;
  std::string s = f.ownHandResult.Caption + " " + f.rightHandResult.Caption + " " + f.topHandResult.Caption + " " +
                  f.leftHandResult.Caption;
  for (const auto& hand : g.table.Hand) s += " " + std::string(hand.view());
  for (const Control& d : f.discardTiles) {
    if (d.Visible) s += " " + d.Picture + "@" + std::to_string(d.Left) + "," + std::to_string(d.Top);
  }
  return s;
}

// Pauses once, the first time `when` holds at a moment of the player, for kPauseMs; while
// paused it checks that nothing moves and that clicks do not reach the table.
class Pauser {
 public:
  explicit Pauser(std::function<bool(const Game&)> when) : when_(std::move(when)) {}

  void Moment(Game& g, const FakeHost& host) {
    if (!paused_ && !done_ && when_(g)) {
      OnKeyDown(g, kKeyF3);
      paused_ = true;
      at_ = host.now();
      frozen_ = Frozen(g);
    }
    if (paused_) {
      SteadyPlayer(g);  // blocked: the table is paused
      OnKeyDown(g, 'P');
      OnKeyDown(g, kKeyEnter);
      if (Frozen(g) != frozen_) faults += "the table moved while paused; ";
      if (!g.form.pauseSign.Visible) faults += "no pause sign; ";
      if (host.now() - at_ < kPauseMs) return;
      OnKeyDown(g, kKeyF3);
      paused_ = false;
      done_ = true;
    }
    SteadyPlayer(g);
  }
  bool done() const { return done_; }
  std::int64_t pausedAt() const { return at_; }
  std::string faults;

 private:
  static std::string Frozen(const Game& g) {
    return EndState(g) + " prompt " + std::to_string(static_cast<int>(g.table.Phase)) + " glide " +
           std::to_string(g.anim.AnimStep);
  }
  std::function<bool(const Game&)> when_;
  bool paused_ = false;
  bool done_ = false;
  std::int64_t at_ = 0;
  std::string frozen_;
};

struct PauseCase {
  const char* name;
  bool (*when)(const Game&);
};

const PauseCase kPauseCases[] = {
    {"MidGlide",
     [](const Game& g) { return g.anim.AnimStep > 0 && g.anim.AnimStep < 4 && g.form.discardGlideTimer.Enabled; }},
    {"MidClaimOffer", [](const Game& g) { return g.table.Phase == HandPhase::ClaimOffer; }},
    {"MidOwnTurn", [](const Game& g) { return PlayerMustDiscard(g.table); }},
};

class TablePause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(TablePause, ResumesToTheSameEndAsAnUnpausedRun) {
  constexpr int kHands = 4;
  HandRun plain;
  plain.host.onPump = SteadyPlayer;
  plain.PlayHands(kHands);

  HandRun paused;
  Pauser pauser(GetParam().when);
  paused.host.onPump = [&](Game& g) { pauser.Moment(g, paused.host); };
  paused.PlayHands(kHands);

  ASSERT_TRUE(pauser.done()) << "the moment to pause never came";
  EXPECT_EQ(pauser.faults, "");
  EXPECT_EQ(EndState(paused.game), EndState(plain.game));
  EXPECT_EQ(paused.game.record, plain.game.record);
  EXPECT_EQ(paused.host.sounds, plain.host.sounds);
  // The pause comes in the first hand, which ends exactly as much later as the pause lasted.
  ASSERT_LT(pauser.pausedAt(), plain.handEnds[0]);
  EXPECT_EQ(paused.handEnds[0], plain.handEnds[0] + kPauseMs);
  EXPECT_FALSE(paused.game.form.pauseSign.Visible);
}

INSTANTIATE_TEST_SUITE_P(Moments, TablePause, ::testing::ValuesIn(kPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// F3 in the same moment as the player's discard, before the table's next pause has begun: the
// next seat's draw waits for the resume, however long the pause lasts.
TEST(TablePauseWindow, PauseRightAfterThePlayersDiscardHoldsTheNextDraw) {
  HandRun r;
  Game& g = r.game;
  r.host.onPump = [](Game& game) {
    if (game.form.passButton.Enabled) OnPassButtonClicked(game);
  };
  OnShuffleButtonClicked(g);
  OnDealButtonClicked(g);
  r.host.run(-1, [](const Game& game) { return PlayerMustDiscard(game.table) && !game.table.Offered.any(); });
  ASSERT_TRUE(PlayerMustDiscard(g.table));
  r.host.onPump = nullptr;
  OnHandTileClicked(g, 0);
  OnKeyDown(g, kKeyF3);
  const std::uint64_t draws = g.table.Stats.draws;
  const int discards = g.table.DiscardCount;
  r.host.run(10 * 60 * 1000);
  EXPECT_EQ(g.table.Stats.draws, draws);
  EXPECT_EQ(g.table.DiscardCount, discards);
  EXPECT_EQ(g.table.LastDiscarder, 0);
  OnKeyDown(g, kKeyF3);
  r.host.run(-1, [draws](const Game& game) { return game.table.Stats.draws > draws || !HandInPlay(game.table); });
  EXPECT_FALSE(r.host.hung);
}

TEST(TablePauseWindow, MinimisingPausesAndRestoringResumesOnlyThatPause) {
  HandRun r;
  WindowMinimizedChanged(r.game, true);
  EXPECT_TRUE(TablePaused(r.game));
  WindowMinimizedChanged(r.game, false);
  EXPECT_FALSE(TablePaused(r.game));

  OnKeyDown(r.game, kKeyPause);
  WindowMinimizedChanged(r.game, true);
  WindowMinimizedChanged(r.game, false);
  EXPECT_TRUE(TablePaused(r.game)) << "the player's own pause outlasts a trip to the task bar";
  OnKeyDown(r.game, kKeyF3);
  EXPECT_FALSE(TablePaused(r.game));
}

TEST(TablePauseWindow, SideGameCountdownsStandStillWhilePaused) {
  HandRun r;
  ChooseTab(r.game, 3);
  PuzzleStart(r.game);
  ASSERT_TRUE(r.game.form.puzzleClockTimer.Enabled);
  r.host.advance(2500);
  const std::string counted = r.game.form.puzzleClock.Caption;
  OnKeyDown(r.game, kKeyF3);
  r.host.advance(10000);
  EXPECT_EQ(r.game.form.puzzleClock.Caption, counted);
  OnKeyDown(r.game, kKeyF3);
  r.host.advance(499);
  EXPECT_EQ(r.game.form.puzzleClock.Caption, counted) << "the second had 500 ms left when the pause came";
  r.host.advance(1);
  EXPECT_NE(r.game.form.puzzleClock.Caption, counted);
}
}  // namespace
