#include "view/discard_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/game_fixture.h"
#include "view/view_ops.h"

namespace {
// The window's answer to a discard, with the time of the pause the table makes after it.
class DiscardViewFixture : public GameFixture {
 protected:
  void ShowTheDiscard() {
    game.events.discarded(game.table);
    host.run(kPauseMsPerSpeedStep * SpeedSetting(game));
  }
};

struct GlideCase {
  const char* name;
  int seat;
  int discardNumber;
  std::vector<SlotPosition> places;  // after each of the four ticks
};
void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.name; }

class DiscardGlide : public DiscardViewFixture, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(DiscardGlide, MovesInFourFiftyMillisecondTicksOntoItsSlot) {
  const GlideCase& c = GetParam();
  game.table.LastDiscard = "35";
  game.table.LastDiscarder = c.seat;
  game.table.DiscardCount = c.discardNumber;
  game.form.speedBar.Value = 12;
  std::vector<SlotPosition> seen;
  std::vector<bool> shown;
  const int slot = c.discardNumber - 1;
  // Record the slot at each tick boundary from inside the pause.
  std::int64_t nextTick = 50;
  host.onPump = [&](Game& g) {
    if (host.now() >= nextTick && seen.size() < 4) {
      seen.push_back(PositionOf(g.form.Discards(), slot));
      shown.push_back(IsVisible(g.form.Discards(), slot));
      nextTick += 50;
    }
  };
  ShowTheDiscard();
  EXPECT_EQ(host.now(), 240);  // the pause: 20 slices of the speed setting
  ASSERT_EQ(seen.size(), 4U);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(seen[i].Left, c.places[i].Left) << "tick " << i + 1;
    EXPECT_DOUBLE_EQ(seen[i].Top, c.places[i].Top) << "tick " << i + 1;
    EXPECT_TRUE(shown[i]);
  }
  EXPECT_EQ(game.anim.AnimStep, 0);
  EXPECT_FALSE(game.form.discardGlideTimer.Enabled);
  EXPECT_EQ(game.form.Discards()[static_cast<std::size_t>(slot)].Picture, "bmp/d15.bmp");
  EXPECT_EQ(host.sounds, std::vector<std::string>{"sound/35.wav"});
}

INSTANTIATE_TEST_SUITE_P(
    Seats, DiscardGlide,
    ::testing::Values(
        GlideCase{"RightSeatFifteenthDiscard", 1, 15, {{8467.5, 3630}, {6765, 3660}, {5062.5, 3690}, {3360, 3720}}},
        GlideCase{"HumanFirstDiscard", 0, 1, {{3840, 6750}, {3680, 5500}, {3520, 4250}, {3360, 3000}}},
        GlideCase{"TopSeatLastSlot", 2, 70, {{5010, 2640}, {6020, 3720}, {7030, 4800}, {8040, 5880}}}),
    [](const ::testing::TestParamInfo<GlideCase>& info) { return info.param.name; });

class DiscardView : public DiscardViewFixture {};

TEST_F(DiscardView, ComputerSeatsGlideFromTheirStripOfBacks) {
  const Control* strips[] = {&game.form.rightBacks, &game.form.topBacks, &game.form.leftBacks};
  for (int seat = 1; seat <= 3; ++seat) {
    const Control& strip = *strips[seat - 1];
    const TablePlace start = GlideStart(seat);
    EXPECT_GE(start.left, strip.Left) << "seat " << seat;
    EXPECT_LE(start.left, strip.Left + strip.Width) << "seat " << seat;
    EXPECT_GE(start.top, strip.Top) << "seat " << seat;
    EXPECT_LE(start.top, strip.Top + strip.Height) << "seat " << seat;
  }
}

TEST_F(DiscardView, PlaceholderTileDoesNothingAndDoesNotPause) {
  for (const char* code : {"00", "10", "60", "", "ab"}) {
    game.table.LastDiscard = code;
    game.table.DiscardCount = 1;
    game.events.discarded(game.table);
  }
  EXPECT_EQ(host.now(), 0);
  EXPECT_FALSE(game.form.paceTimer.Enabled);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_FALSE(game.form.discardGlideTimer.Enabled);
  EXPECT_TRUE(game.form.Discards()[0].Picture.empty());
}

TEST_F(DiscardView, DiscardBeyondTheGridStillSounds) {
  game.table.LastDiscard = "59";
  game.table.DiscardCount = 71;
  ShowTheDiscard();
  EXPECT_EQ(host.sounds, std::vector<std::string>{"sound/59.wav"});
  for (const Control& slot : game.form.discardTiles) {
    EXPECT_FALSE(slot.Visible);
    EXPECT_TRUE(slot.Picture.empty());
  }
}

TEST_F(DiscardView, NewDiscardFinishesTheGlideBeforeIt) {
  // At the fastest speed the pause is shorter than the glide; the earlier picture must not stay
  // stranded half way across the table.
  game.form.speedBar.Value = 4;
  game.table.LastDiscarder = 1;
  game.table.LastDiscard = "11";
  game.table.DiscardCount = 1;
  game.table.LastDiscard = "11";
  ShowTheDiscard();
  ASSERT_GT(game.anim.AnimStep, 0);
  game.table.LastDiscarder = 2;
  game.table.LastDiscard = "12";
  game.table.DiscardCount = 2;
  game.table.LastDiscard = "12";
  ShowTheDiscard();
  EXPECT_EQ(PositionOf(game.form.Discards(), 0).Left, 3360);
  EXPECT_EQ(PositionOf(game.form.Discards(), 0).Top, 3000);
  EXPECT_TRUE(IsVisible(game.form.Discards(), 0));
  host.advance(1000);
  EXPECT_EQ(PositionOf(game.form.Discards(), 1).Left, 3720);
  EXPECT_EQ(PositionOf(game.form.Discards(), 1).Top, 3000);
}

TEST_F(DiscardView, TickForAnUnknownSeatShowsWithoutMoving) {
  game.anim = {7, 2, 3360, 3000, 0};
  OnDiscardGlideTick(game);
  EXPECT_EQ(PositionOf(game.form.Discards(), 0).Left, 3360);
  EXPECT_TRUE(IsVisible(game.form.Discards(), 0));
  EXPECT_EQ(game.anim.AnimStep, 1);
}

TEST_F(DiscardView, ProductBeyondSixteenBitsLeavesTheCoordinate) {
  // 4000 - (-30000) does not fit a 16-bit difference; the top still moves.
  game.anim = {0, 4, -30000, 3000, 0};
  MoveTo(game.form.Discards(), 0, 100, 100);
  OnDiscardGlideTick(game);
  EXPECT_EQ(PositionOf(game.form.Discards(), 0).Left, 100);
  EXPECT_EQ(PositionOf(game.form.Discards(), 0).Top, 6750);
}
}  // namespace

namespace {
int glideTicks = 0;

// A glide cut short by the next discard switches its timer off and on within one handler; the
// new glide's first tick comes a whole interval later, not when the old one's was due.
TEST_F(DiscardView, TimerSwitchedOffAndOnStartsItsIntervalAfresh) {
  Timer& glide = game.form.discardGlideTimer;
  glide.onTick = [](Game&) { ++glideTicks; };
  glideTicks = 0;
  glide.Start();
  host.advance(30);
  glide.Enabled = false;
  glide.Start();
  host.advance(40);
  EXPECT_EQ(glideTicks, 0);  // the old tick was due at 50
  host.advance(10);
  EXPECT_EQ(glideTicks, 1);
}
}  // namespace
