// Pictures of the window in the states a player meets, for the README and for looking at: runs
// only when MAJIANG_SCREENSHOT_DIR names a folder, under a real display (xvfb-run, with
// QT_QPA_PLATFORM=xcb), so each picture is what the screen shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <string>

#include "game/game.h"
#include "core/random.h"
#include "game/startup.h"
#include "game/hand_start.h"
#include "scoring/settlement.h"
#include "shell/click.h"
#include "shell/real_window_test.h"
#include "game/keys.h"
#include "game/link_game.h"
#include "sidegames/link_state.h"
#include "game/chrome.h"
#include "game/language_switch.h"
#include "game/menu.h"

namespace {
class ScreenshotStates : public RealWindowTest<Pcg32Random> {
 protected:
  ScreenshotStates() : RealWindowTest(7) {
    folder = qEnvironmentVariable("MAJIANG_SCREENSHOT_DIR");
    // The pictures are read when first drawn, from the generated ones.
    for (const char* kind : {"bj", "bmp", "pic", "web"}) {
      QFile::link(QStringLiteral(MAJIANG_DATA_DIR "/") + kind, dataDir.filePath(kind));
    }
    OnWindowLoad(game);
    window.syncFromForm();
    window.show();
    settle();
  }
  void settle() {
    window.syncFromForm();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  void shoot(const std::string& name) {
    settle();
    const QRect r = window.geometry();
    const QPixmap shot = window.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    shot.save(folder + "/" + QString::fromStdString(language + "-" + name) + ".png");
  }
  void english() {
    LanguageButtonClick(game, -1);
    language = "en";
  }

  // Plays hands with a player who passes every offer and throws the tile just drawn, until one
  // is drawn (or, asked for, one is won); the first claim offer on the way is pictured with its
  // discard framed.
  void PlayToADrawnHand(bool drawn = true) {
    game.form.speedBar.Value = 1;
    bool offerShot = false;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
      if (game.table.Phase == HandPhase::ClaimOffer) {
        if (!offerShot && HandInPlay(game.table)) {
          offerShot = true;
          WaitForTheBoardTimer();
          shoot("offer");
        }
        return Click(widget(game.form.passButton));
      }
      if ((PlayerMustDiscard(game.table) && game.table.Offered.any())) return Click(widget(game.form.passButton));
      if (PlayerMustDiscard(game.table)) {
        Click(widget(game.form.handTiles[static_cast<std::size_t>(TileCount(game.table.Hand[0]) - 1)]));
      }
    });
    player.start(5);
    // The buttons a player has: shuffle at the first start, next hand after a settlement.
    for (int hand = 0; hand < 60; ++hand) {
      if (game.form.shuffleButton.Enabled) Click(widget(game.form.shuffleButton));
      if (game.form.nextHandButton.Enabled) Click(widget(game.form.nextHandButton));
      settle();
      Click(widget(game.form.dealButton));
      if ((game.table.LastSettlement == std::array<int, 4>{}) == drawn) break;
    }
    player.stop();
  }
  // The score board's timer draws the frames every 100 ms.
  void WaitForTheBoardTimer() {
    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
  }

  QString folder;
  std::string language = "zh";
};

TEST_F(ScreenshotStates, EveryStateInBothLanguages) {
  if (folder.isEmpty()) GTEST_SKIP() << "MAJIANG_SCREENSHOT_DIR not set";
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) english();
    OnMenuButtonClicked(game, -1);
    shoot("menu");
    OnNewGameItemClicked(game, -1);
    shoot("new-game");
    OnNewGameNoClicked(game, -1);
    OnHelpItemClicked(game, -1);
    shoot("help");
    OnAboutItemClicked(game, -1);
    shoot("about");
    OnPageCloseClicked(game, -1);

    ChooseTab(game, 3);
    OnKeyDown(game, 32);
    shoot("puzzle");
    ChooseTab(game, 2);
    OnLinkStartButtonClicked(game, -1);
    OnLinkHintClicked(game);
    shoot("link-hint");
    ChooseTab(game, 1);
    shoot("settings");
    ChooseTab(game, 0);
  }
}

TEST_F(ScreenshotStates, TableStatesAndSkins) {
  if (folder.isEmpty()) GTEST_SKIP() << "MAJIANG_SCREENSHOT_DIR not set";
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) english();
    PlayToADrawnHand();
    shoot("drawn-hand");
    for (int skin = 0; skin < 6; ++skin) {
      OnSkinButtonClicked(game, -1);
      shoot("skin" + std::to_string(game.BackgroundIndex));
    }
  }
}

TEST_F(ScreenshotStates, WonHandSettlement) {
  if (folder.isEmpty()) GTEST_SKIP() << "MAJIANG_SCREENSHOT_DIR not set";
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) english();
    PlayToADrawnHand(false);
    shoot("settlement");
  }
}

// Link-match with the corner block that no pair can leave: the pair beside it goes, the rest is
// reshuffled.
TEST_F(ScreenshotStates, LinkMatchReshuffle) {
  if (folder.isEmpty()) GTEST_SKIP() << "MAJIANG_SCREENSHOT_DIR not set";
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) english();
    ChooseTab(game, 2);
    OnLinkStartButtonClicked(game, -1);
    LinkState& s = game.link;
    const auto place = [&](int column, int row, const char* code) {
      const auto i = static_cast<std::size_t>(row * kLinkColumns + column);
      s.LinkTiles[i] = code;
      s.Board({column, row}) = code;
      game.form.linkTileImages[i].Visible = std::string(code) != kLinkEmpty;
      game.form.linkTileImages[i].Picture = "pic/" + std::string(code) + ".gif";
    };
    for (int i = 0; i < kLinkTiles; ++i) place(i % kLinkColumns, i / kLinkColumns, "00");
    place(0, 0, "33"), place(1, 0, "35"), place(0, 1, "35"), place(1, 1, "33");
    place(5, 3, "15"), place(6, 3, "15");
    OnLinkTileClicked(game, 3 * kLinkColumns + 5);
    OnLinkTileClicked(game, 3 * kLinkColumns + 6);
    shoot("link-reshuffle");
    ChooseTab(game, 0);
  }
}
}  // namespace
