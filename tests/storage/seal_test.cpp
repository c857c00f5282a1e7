/*
 * Checks how a total is sealed into a line of six numbers and read back. SealScore combines the
 * total with three random draws and the addends from the settings; UnsealScore needs the same
 * addends and answers 8000 for a line that does not check out. Scripted draws pin down exact text,
 * while seeded ones cover many lines.
 */
#include "storage/seal.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "storage/settings.h"
#include "support/scripted_random.h"

namespace {

// The literal lines in these tests hold only for the default addends.
const SealAddends kAddends = Settings{}.sealAddends;

TEST(SealScore, BuildsSixRightAlignedFieldsFromDrawsInOrderABC) {
  ScriptedRandom random{0.5F, 0.25F, 0.125F};  // a = 50000, b = 25000, c = 12500
  // A draw is scaled by 100000, and the first one, 50000, stands openly in the fourth field.
  EXPECT_EQ(SealScore(8300, kAddends, random), "  74617  79721 187737  50000 199319  45858");
}

TEST(SealScore, SameTotalSealsDifferentlyEachTime) {
  Pcg32Random random(7);
  // The compiler may run the two calls in either order, which does not matter to an inequality.
  EXPECT_NE(SealScore(8300, kAddends, random), SealScore(8300, kAddends, random));
}

struct SealCase {
  long long saved;
  long long readBack;
};

class SealRoundTrip : public ::testing::TestWithParam<SealCase> {};

TEST_P(SealRoundTrip, ReadsBackAsTheRulesSay) {
  Pcg32Random random(2024);
  for (int round = 0; round < 200; ++round) {
    const std::string line = SealScore(GetParam().saved, kAddends, random);
    // The width holds even for totals that do not read back, so a bad total cannot shift the
    // fields.
    ASSERT_EQ(line.size(), 42U) << line;
    EXPECT_EQ(UnsealScore(line, kAddends), GetParam().readBack) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Totals, SealRoundTrip,
                         ::testing::Values(SealCase{8300, 8300}, SealCase{1, 1},
                                           SealCase{1234567, 1234567},
                                           // Not above 0: a seat that lost everything.
                                           SealCase{0, 8000}, SealCase{-450, 8000},
                                           // Too wide for a field: its leading digits are cut.
                                           SealCase{99999999, 8000}));

// A draw of 0 once sealed a line that read back as 8000, losing the total.
TEST(SealScore, EveryDrawReadsBackIncludingTheLowestAndHighest) {
  // The largest float below 1, as floats between 0.5 and 1 lie 2^-24 apart.
  const float kHighest = 1.0F - 0x1p-24F;
  for (const float extreme : {0.0F, kHighest}) {
    for (int at = 0; at < 3; ++at) {
      // One place gets the extreme draw and the other two ordinary ones, which makes six lines in
      // all.
      ScriptedRandom random({at == 0 ? extreme : 0.5F, at == 1 ? extreme : 0.25F, at == 2 ? extreme : 0.125F});
      const std::string line = SealScore(8300, kAddends, random);
      EXPECT_EQ(line.size(), 42U) << line;
      EXPECT_EQ(UnsealScore(line, kAddends), 8300) << extreme << " at " << at << ": " << line;
    }
  }
}

TEST(UnsealScore, DamagedOrForeignLinesReadAs8000) {
  const std::string good = "  74617  79721 187737  50000 199319  45858";
  // If the undamaged line did not give 8300, the 8000s below would prove nothing.
  ASSERT_EQ(UnsealScore(good, kAddends), 8300);
  std::string edited = good;
  // Turns the first field from 74617 into 74697; the other fields no longer agree with it.
  edited[5] = '9';  // the total raised by hand in one field only
  // Lines with too few fields, then a fraction or an exponent in the sixth field, and an exponent
  // in the first.
  const char* damaged[] = {"", "abc", "  74617  79721 187737  50000", "  74617  79721 187737",
                           "  74617  79721 187737  50000 19931945858.5",
                           "  74617  79721 187737  50000 199319 4.5e99",
                           "9e99999  79721 187737  50000 199319  45858"};
  EXPECT_EQ(UnsealScore(edited, kAddends), 8000);
  for (const char* line : damaged) EXPECT_EQ(UnsealScore(line, kAddends), 8000) << line;
  SealAddends other = kAddends;
  // One more on a single addend is enough to make the line foreign.
  other[4] += 1;
  EXPECT_EQ(UnsealScore(good, other), 8000);
}

TEST(UnsealScore, PiecesAreCutAtFixedPlacesAndBlanksInsideAreSkipped) {
  // The added blank makes the first seven characters "  746 1" and pushes the 7 into the next
  // field. In the last line " 7 4617" is still seven wide and reads as 74617. Text after the 42nd
  // character is ignored.
  EXPECT_EQ(UnsealScore("  746 17  79721 187737  50000 199319  45858", kAddends), 8000);
  EXPECT_EQ(UnsealScore("  74617  79721 187737  50000 199319  45858 trailing", kAddends), 8300);
  EXPECT_EQ(UnsealScore(" 7 4617  79721 187737  50000 199319  45858", kAddends), 8300);
}

}  // namespace
