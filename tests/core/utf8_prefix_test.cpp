/*
 * Checks shortening UTF-8 text to a limit in bytes, where a character that does not fit whole is
 * dropped, and to a limit in characters, whatever their length in bytes.
 */
#include "core/utf8_prefix.h"

#include <gtest/gtest.h>

namespace {
TEST(Utf8Prefix, CutsOnlyBetweenCharacters) {
  struct Case {
    std::string_view text;
    std::size_t bytes;
    std::string_view kept;
  };
  const Case cases[] = {
      {"abc", 16, "abc"},
      {"abcdef", 4, "abcd"},
      {"东东东东东东", 16, "东东东东东"},  // three bytes each: the sixth would be cut
      {"ab东", 3, "ab"},
      {"ab东", 5, "ab东"},
      {"东", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Prefix(c.text, c.bytes), c.kept) << c.text << " in " << c.bytes;
}

TEST(Utf8Characters, CountsCharactersNotBytes) {
  struct Case {
    std::string_view text;
    std::size_t count;
    std::string_view kept;
  };
  const Case cases[] = {
      {"Wanderer", 8, "Wanderer"},
      {"东方不败大侠客", 8, "东方不败大侠客"},
      {"东方不败大侠客你我", 8, "东方不败大侠客你"},
      {"ab东c", 3, "ab东"},
      {"东", 0, ""},
      {"", 4, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Characters(c.text, c.count), c.kept) << c.text << " to " << c.count;
}
}  // namespace
