/*
 * Checks that PercentEncodeGbk converts UTF-8 text to GBK and writes each byte except the dot as a
 * percent sign and two upper-case hex digits.
 */
#include <gtest/gtest.h>

#include "online/percent_encoding.h"

namespace {
struct Case {
  const char* text;
  const char* encoded;
};

class PercentEncodeGbkTest : public ::testing::TestWithParam<Case> {};

TEST_P(PercentEncodeGbkTest, EscapesEveryGbkByteButTheDot) {
  EXPECT_EQ(PercentEncodeGbk(GetParam().text), GetParam().encoded);
}

// Two literals are split before the "b" because a hex escape would otherwise swallow it as a
// further digit. The last case is a character cut off after two of its three bytes, which gives a
// single "?", %3F.
INSTANTIATE_TEST_SUITE_P(Cases, PercentEncodeGbkTest,
                         ::testing::Values(Case{"a.1", "%61.%31"}, Case{"", ""}, Case{"\t", "%09"},
                                           Case{"中", "%D6%D0"}, Case{"...", "..."},
                                           Case{"Az09-_~ %", "%41%7A%30%39%2D%5F%7E%20%25"}, Case{"-20", "%2D%32%30"},
                                           // Outside the code page: the one-byte "?".
                                           Case{"a\xF0\x9F\x98\x80"
                                                "b",
                                                "%61%3F%62"},
                                           // A stray byte in the middle never cuts off the rest.
                                           Case{"a\xFF"
                                                "b.中",
                                                "%61%3F%62.%D6%D0"},
                                           Case{"\xE4\xB8", "%3F"}));
}  // namespace
