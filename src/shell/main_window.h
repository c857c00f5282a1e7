#pragma once
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/form_renderer.h"
#include "shell/form_timers.h"
#include "shell/picture_cache.h"
#include "shell/window_language.h"

class Game;
class QtHost;

// The borderless game window: windowControl's picture as background and one widget per control on it.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 802;   // 12030 twips
  static constexpr int kClientHeight = 601;  // 9015 twips

  MainWindow(Game& game, const QString& dataDir);
  ~MainWindow() override;

  // Brings every widget and timer in line with the Form. Runs whenever the event loop is about
  // to sleep or wakes, unless nothing was delivered since.
  void syncFromForm();
  // Maps the window with its size, title and opacity from the Form before any control has a
  // widget: nothing is drawn until the event loop runs, so a sync made right after still gives
  // the first frame the whole start screen.
  void showBeforeControls();
  FormRenderer& renderer() { return *renderer_; }
  PictureCache& pictures() { return pictures_; }

 signals:
  void firstFramePainted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void syncEverything();
  // Syncs unless provably nothing changed since the last sync at this depth of event loops.
  void syncUnlessQuiet();
  void syncWindow();
  void tellScreenRoom();
  void syncZoom();
  void fitBackground();
  // Device pixels per classic pixel of the background: the zoom times the desktop's own scale.
  double backgroundRatio() const;

  Game& game_;
  PictureCache pictures_;
  std::unique_ptr<FormRenderer> renderer_;
  FormTimers timers_;
  WindowLanguage language_;
  std::string background_;  // windowControl's picture as last applied
  QPixmap backgroundPixmap_;
  bool backgroundDue_ = false;  // background_ not yet read and fitted
  int opacity_ = 255;
  bool layered_ = false;
  bool topmost_ = false;
  bool syncing_ = false;
  bool painted_ = false;
  // Deliveries of events that may have run game code.
  std::uint64_t stirs_ = 0;
  // Depth of event loops and stirs_ at the start of the last sync made as a loop was about to
  // block; a direct sync is made in the middle of game code, which writes on after it.
  int quietLevel_ = -1;
  std::uint64_t quietStirs_ = 0;
};

// The classic key code of a Qt key (Space 32, arrows 37..40, digits 48..57), 0 for keys the
// game never reads.
int ClassicKeyCode(int qtKey);
