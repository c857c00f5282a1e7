// A table that breaks what play keeps true stops the run at once, in every build that keeps its
// asserts, instead of playing on with points made from nothing or a tile dealt twice.
#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/draws.h"
#include "engine/frame_stack.h"
#include "engine/hand_driver.h"
#include "engine/settle.h"
#include "engine/table_play.h"

namespace {
// A dealt hand the rules play for every seat, to the end as soon as it starts.
struct DealtTable {
  DealtTable() {
    ShuffleWall(table, random);
    DealHand(table, random);
  }

  Pcg32Random random{7};
  ClassicChoices choices{random};
  SilentEvents events;
  Table table;
  TablePlay play{table, events, choices};
};

struct BrokenInvariant {
  const char* name;
  std::function<void(DealtTable&)> breakIt;
  const char* assertion;  // the expression the assert reports
};

void PrintTo(const BrokenInvariant& c, std::ostream* os) { *os << c.name; }

class BrokenInvariantTest : public ::testing::TestWithParam<BrokenInvariant> {};

TEST_P(BrokenInvariantTest, StopsTheRun) {
#ifdef NDEBUG
  GTEST_SKIP() << "the asserts are compiled out of this build";
#endif
  const BrokenInvariant& c = GetParam();
  EXPECT_DEATH(
      {
        DealtTable dealt;
        c.breakIt(dealt);
      },
      c.assertion);
}

INSTANTIATE_TEST_SUITE_P(
    Invariants, BrokenInvariantTest,
    ::testing::Values(
        BrokenInvariant{"ASettlementThatMakesPoints", [](DealtTable& d) { SettleHand(d.play, {2, 0, 0, -1}); },
                        "accumulate"},
        BrokenInvariant{"AFrameFreedUnderTheTopOne",
                        [](DealtTable&) {
                          FrameStack frames;
                          void* lower = frames.push(48);
                          frames.push(48);
                          frames.pop(lower, 48);
                        },
                        "top_"},
        BrokenInvariant{"AFifthCopyDrawn",
                        [](DealtTable& d) {
                          d.table.Hand[1] = "11111111121314151617181919";
                          d.table.Wall[static_cast<std::size_t>(d.table.WallPos)] = "11";
                          DrawTile(d.play, 1);
                        },
                        "SeatCopies"},
        BrokenInvariant{"ASeatShortOfATileWhenTheTurnsBegin",
                        [](DealtTable& d) {
                          d.table.Hand[2].takeOut(1);
                          StartHand(d.play);
                        },
                        "EverySeatWaits"}),
    [](const ::testing::TestParamInfo<BrokenInvariant>& info) { return std::string(info.param.name); });

// The same tables kept whole play on: what stops the run above is the break alone.
TEST(BrokenInvariant, TheDealtTableUnbrokenPlaysItsHandToTheEnd) {
  DealtTable dealt;
  StartHand(dealt.play);
  EXPECT_EQ(dealt.table.Phase, HandPhase::Settled);
  EXPECT_EQ(dealt.table.Stats.settlements, 1U);
}
}  // namespace
