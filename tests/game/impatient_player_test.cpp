// A seeded random player who clicks whatever is on the table at random moments of the virtual
// clock, inside every pause, while the table checks its invariants after every event.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/game.h"
#include "core/random.h"
#include "game/hand_start.h"
#include "support/game_fixture.h"
#include "support/impatient_player.h"
#include "support/temp_work_dir.h"
#include "game/chrome.h"

namespace {
constexpr std::int64_t kHandTimeLimitMs = 30 * 60 * 1000;

long ImpatientHands() {
  const char* env = std::getenv("MAJIANG_IMPATIENT_HANDS");
  return env != nullptr ? std::atol(env) : 10000;
}

// Every next hand saves the score file, so the test keeps its own working folder.
class ImpatientPlayerTest : public GameFixture {
 protected:
  TempWorkDir workDir;
};

TEST_F(ImpatientPlayerTest, ClicksAtAnyMomentNeverBreakTheTable) {
  Pcg32Random seeded(9);
  Game g(seeded, host);
  host.attach(g);
  g.TileImagePath = MakeTileImagePaths();
  HandlerHands hands;
  ImpatientPlayer player(2026, hands);
  host.onPump = [&player](Game& game) { player.Moment(game); };
  Pcg32Random speeds(7);
  OnShuffleButtonClicked(g);
  const long count = ImpatientHands();
  const auto started = std::chrono::steady_clock::now();
  for (long hand = 0; hand < count; ++hand) {
    if (hand > 0 && g.form.nextHandButton.Enabled) OnNextHandButtonClicked(g);
    ChooseTab(g, 0);
    g.form.speedBar.Value = 1 + static_cast<int>(speeds.Next() * 6);
    player.HandStarts(g);
    const auto start = host.now();
    OnDealButtonClicked(g);
    host.playHand();
    player.HandPlayed(g);
    ASSERT_EQ(player.violation, "") << "hand " << hand;
    ASSERT_FALSE(host.hung) << "hand " << hand;
    ASSERT_LT(host.now() - start, kHandTimeLimitMs) << "hand " << hand;
    // The host records every sound and socket call: a million hands would keep gigabytes of them.
    host.sounds.clear();
    host.socketEvents.clear();
  }
  // Printed for the long soak, which reports its pace; nothing here depends on it.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  std::printf("impatient player: %ld hands in %.1f seconds, %ld moments, %ld clicks, 0 violations\n", count,
              seconds.count(), player.moments, player.clicks);
}
}  // namespace
