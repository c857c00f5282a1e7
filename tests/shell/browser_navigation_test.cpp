#include <gtest/gtest.h>

#include "shell/browser/navigation_policy.h"

namespace {
// A click on a foo:// or mailto: link on a member page was handed to the desktop's handler for
// that scheme; only the web is followed from a page, while the program's own pages still open.
TEST(BrowserNavigationTest, PagesLeadOnlyToTheWebWhileTheProgramOpensItsOwnPages) {
  struct Case {
    const char* url;
    bool sentByProgram;
    bool followed;
  };
  const Case cases[] = {
      {"http://news.example.org/majiang/huiyuan.asp?zhucehao=A1", false, true},
      {"https://news.example.org/", false, true},
      {"HTTPS://news.example.org/", false, true},
      {"foo://bar", false, false},
      {"mailto:someone@example.org", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"data:text/html,<p>x</p>", false, false},
      {"ftp://example.org/", false, false},
      {"", false, false},
      {"file:///usr/share/majiang/web/index.html", true, true},
      {"http://news.example.org/majiang/zhuce.asp", true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(FollowsNavigation(QUrl(c.url), c.sentByProgram), c.followed) << c.url;
}
}  // namespace
