#include "shell/browser_view.h"

#include <gtest/gtest.h>

#include "game/member_pages.h"
#include "support/game_fixture.h"

namespace {
using PageUrlTest = GameFixture;

// The local page's folder went into the address as written, so a "#", "?" or "%" in it cut the
// path short or changed it.
TEST_F(PageUrlTest, LocalPageStaysOneFileWhateverItsFolderHolds) {
  for (const char* folder : {"/srv/majiang", "/srv/a#b", "/srv/a?b=c", "/srv/100%", "/srv/100%25", "/srv/张 三"}) {
    game.settings.dataDir = folder;
    ShowLocalPage(game);
    const QUrl url = PageUrl(game.form.memberBrowser.Caption);
    EXPECT_TRUE(url.isLocalFile()) << folder;
    EXPECT_EQ(url.toLocalFile().toStdString(), std::string(folder) + "/web/index.html");
  }
}

TEST_F(PageUrlTest, ScorePageKeepsItsQuery) {
  game.form.memberNumberBox.Caption = "A1";
  const QUrl url = PageUrl(ScoreAddress(game));
  EXPECT_EQ(url.scheme().toStdString(), "http");
  EXPECT_FALSE(url.isLocalFile());
  EXPECT_EQ(url.path().toStdString(), "/majiang/huiyuan.asp");
  EXPECT_EQ(url.query(QUrl::FullyDecoded).toStdString(), "zhucehao=A1&jiqima=&yonghuming =&defen=8000");
}
}  // namespace
