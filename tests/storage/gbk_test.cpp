/*
 * Checks the conversion between UTF-8 and GBK in both directions with exact pairs, bad input, long
 * text and random bytes. Bad input must turn into a mark, a question mark in GBK and U+FFFD in
 * UTF-8, while the text around it survives.
 */
#include "core/gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

struct GbkCase {
  const char* name;
  std::string utf8;
  std::string gbk;
};

class GbkRoundTrip : public ::testing::TestWithParam<GbkCase> {};

TEST_P(GbkRoundTrip, ConvertsBothWays) {
  EXPECT_EQ(Utf8ToGbk(GetParam().utf8), GetParam().gbk);
  EXPECT_EQ(GbkToUtf8(GetParam().gbk), GetParam().utf8);
}

// Text with a zero byte needs an explicit length. A literal is split where a hex digit follows a
// hex escape, or \xD0 and the b after it would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, GbkRoundTrip,
    ::testing::Values(GbkCase{"Empty", "", ""}, GbkCase{"Ascii", "abc 123", "abc 123"},
                      GbkCase{"Chinese", "张三", "\xD5\xC5\xC8\xFD"},
                      GbkCase{"Mixed", "a中b", "a\xD6\xD0" "b"},
                      GbkCase{"EmbeddedNul", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8ToGbk, UnrepresentableCharacterBecomesQuestionMarkAndRestSurvives) {
  EXPECT_EQ(Utf8ToGbk("a😀b中"), "a?b\xD6\xD0");
}

TEST(Utf8ToGbk, InvalidUtf8BecomesQuestionMarkAndRestSurvives) {
  // The cut-off sequence E4 B8 gives one question mark, not two.
  EXPECT_EQ(Utf8ToGbk("a\xFF" "b\xE4\xB8"), "a?b?");
}

TEST(GbkToUtf8, InvalidBytesBecomeReplacementCharacterAndNeverTruncate) {
  // A stray trail byte, an invalid pair, and a lead byte cut off at the end.
  EXPECT_EQ(GbkToUtf8("\xFF" "a\xD6\xD0z\xD6"), "\xEF\xBF\xBD" "a中z\xEF\xBF\xBD");
}

TEST(GbkToUtf8, LongTextCrossesTheInternalBufferIntact) {
  std::string utf8;
  for (int i = 0; i < 3000; ++i) utf8 += "中a";
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk(utf8)), utf8);
}

TEST(GbkToUtf8, RandomBytesAlwaysGiveValidUtf8) {
  std::string bytes;
  unsigned state = 12345;
  for (int i = 0; i < 5000; ++i) {
    // The fixed seed gives the same 5000 bytes on each run. The upper bits are used because the
    // low bits of such a generator repeat quickly.
    state = state * 1103515245U + 12345U;
    bytes += static_cast<char>(state >> 16);
  }
  std::string utf8 = GbkToUtf8(bytes);
  iconv_t strict = iconv_open("UTF-32LE", "UTF-8");
  ASSERT_NE(strict, reinterpret_cast<iconv_t>(-1));
  // One UTF-8 byte yields at most one four-byte unit, so the output cannot run out and an error
  // below means bad text.
  std::string wide(utf8.size() * 4, '\0');
  char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  char* out = wide.data();
  std::size_t outLeft = wide.size();
  EXPECT_NE(iconv(strict, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
  EXPECT_EQ(inLeft, 0U);
  iconv_close(strict);
}

}  // namespace
