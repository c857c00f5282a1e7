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
}  // namespace
