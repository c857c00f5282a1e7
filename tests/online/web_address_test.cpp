/*
 * Checks which texts IsWebAddress accepts: http or https in either letter case, a host, and at
 * most a numeric port, path, query and fragment after it.
 */
#include "online/web_address.h"

#include <gtest/gtest.h>

namespace {
TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoUserInfo) {
  // Text before an @ is user info and the real host is what follows it, so such addresses are
  // refused. A host of dots alone counts as none, and a colon must be followed by digits only.
  const std::pair<const char*, bool> kCases[] = {
      {"http://example.com", true},
      {"https://example.com/a/b?c=1&d=%20#top", true},
      {"HTTPS://Example.com:8080/", true},
      {"http://127.0.0.1:80", true},
      {"http://[::1]:8080/x", true},
      {"http://例子.中国/页", true},
      {"", false},
      {"example.com", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http://...", false},
      {"http://user:pw@example.com/", false},
      {"http://example.com@evil.com/", false},
      {"http://exa mple.com", false},
      {" http://example.com", false},
      {"http://example.com/a b", false},
      {"http://example.com/\n", false},
      {"http://example.com\\@evil.com", false},
      {"http://example.com:80x/", false},
      {"http://example.com:/", false},
      {"http://[::1/", false},
      {"http://[1234]/", false},  // brackets hold an IPv6 address only
      {"mailto:a@b.com", false},
  };
  for (const auto& [text, expected] : kCases) EXPECT_EQ(IsWebAddress(text), expected) << text;
}
}  // namespace
