#include "shell/main_window.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "game/game.h"
#include "storage/zoom_steps.h"
#include "game/keys.h"
#include "game/chrome.h"
#include "game/menu.h"
#include "view/pixel_box.h"
#include "game/zoom.h"

namespace {
constexpr const char* kTitle = "麻将桌";
}  // namespace

MainWindow::MainWindow(Game& game, const QString& dataDir)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      game_(game),
      pictures_(dataDir),
      timers_(game, game.form.timers()) {
  setFixedSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(ShownText(kTitle));
  renderer_ = std::make_unique<FormRenderer>(game, game.form.controls(), *this, pictures_, &game.form.windowControl);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &MainWindow::syncUnlessQuiet);
  // A loop kept busy never blocks: what game code wrote is shown, and its timers started, as
  // the loop wakes for its next events too.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, &MainWindow::syncUnlessQuiet);
  QCoreApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::syncFromForm() {
  quietLevel_ = -1;
  syncEverything();
}

void MainWindow::syncEverything() {
  if (syncing_) return;
  syncing_ = true;
  syncWindow();
  renderer_->sync();
  timers_.sync();
  syncing_ = false;
}

// The Form changes only while game code runs, and game code runs only in the delivery of an event
// or in a slot the window system calls directly, which counts as a stir itself. So when no stir
// came since the last sync, the Form is as that sync left it. A loop of another depth (a modal
// dialog's) forgets the quiet.
void MainWindow::syncUnlessQuiet() {
  if (syncing_) return;
  const int level = QThread::currentThread()->loopLevel();
  if (level == quietLevel_ && stirs_ == quietStirs_) return;
  quietLevel_ = level;
  quietStirs_ = stirs_;
  syncEverything();
}

// Painting, and moving a widget, which only paints it elsewhere, never run game code.
bool MainWindow::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Move:
      break;
    default:
      ++stirs_;
  }
  return false;
}

// The window keeps its place on the screen where it can and grows to the right and down; a size
// that no longer fits is moved back onto the screen.
void MainWindow::syncZoom() {
  const double zoom = ZoomFactor(ShownZoomPercent(game_));
  if (zoom == renderer_->zoom()) return;
  renderer_->setZoom(zoom);
  const PixelBox client = ZoomedBox({0, 0, kClientWidth, kClientHeight}, zoom);
  setFixedSize(client.width, client.height);
  if (isVisible() && screen() != nullptr) {
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
         std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
  }
  backgroundDue_ = true;
  update();
}

// Read and scaled once to the window's device pixels when next drawn, so painting it is a plain
// copy and the window can be shown before the picture is read.
void MainWindow::fitBackground() {
  backgroundDue_ = false;
  const double ratio = devicePixelRatioF();
  const QPixmap& picture = pictures_.get(background_, backgroundRatio());
  if (picture.isNull()) return;
  backgroundPixmap_ = picture.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  backgroundPixmap_.setDevicePixelRatio(ratio);
}

double MainWindow::backgroundRatio() const { return renderer_->zoom() * devicePixelRatioF(); }

void MainWindow::showBeforeControls() {
  tellScreenRoom();
  syncWindow();
  show();
  if (QWindow* w = windowHandle()) connect(w, &QWindow::screenChanged, this, &MainWindow::tellScreenRoom);
}

// Zoom steps the screen's free area cannot hold are not offered.
void MainWindow::tellScreenRoom() {
  ++stirs_;
  const QScreen* here = screen();
  if (here == nullptr) return;
  const QSize room = here->availableGeometry().size();
  OnScreenRoomKnown(game_, room.width(), room.height());
}

void MainWindow::syncWindow() {
  if (language_.show(game_.settings.shownLanguage)) {
    setWindowTitle(ShownText(kTitle));
    renderer_->relabel();
  }
  const ChromeForm& f = game_.form;
  syncZoom();
  if (f.windowControl.Picture != background_) {
    // One named before and not yet drawn still stands in for a new one that cannot be read.
    if (backgroundDue_) fitBackground();
    background_ = f.windowControl.Picture;
    pictures_.prefetch(background_, backgroundRatio());
    backgroundDue_ = true;
    update();
  }
  const int opacity = std::clamp(f.windowControl.Value, 0, 255);
  if (f.Layered && (!layered_ || opacity != opacity_)) {
    layered_ = true;
    opacity_ = opacity;
    setWindowOpacity(opacity / 255.0);
  }
  if (f.Topmost != topmost_) {
    topmost_ = f.Topmost;
    // Changed on the native window: changing the widget's flags would hide and re-show it.
    if (QWindow* w = windowHandle()) {
      w->setFlag(Qt::WindowStaysOnTopHint, topmost_);
    } else {
      setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
    }
  }
}

void MainWindow::paintEvent(QPaintEvent*) {
  if (backgroundDue_) fitBackground();
  QPainter p(this);
  if (backgroundPixmap_.isNull()) {
    p.fillRect(rect(), QColor(0x1E, 0x5A, 0x32));
  } else {
    p.drawPixmap(0, 0, backgroundPixmap_);
  }
  if (!painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, &MainWindow::firstFramePainted);
  }
}

int ClassicKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: return 0;
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int code = ClassicKeyCode(event->key());
  if (code == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (event->modifiers().testFlag(Qt::ControlModifier)) {
    OnControlKeyDown(game_, code);
  } else {
    OnKeyDown(game_, code);
  }
}

// A right click anywhere the controls leave it to the window opens the game's menu there.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPointF twips = QPointF(event->pos()) / renderer_->zoom() * 15;
  OnTableRightClicked(game_, twips.x(), twips.y());
  event->accept();
}

// Going to the task bar pauses the table, coming back resumes it.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    WindowMinimizedChanged(game_, isMinimized());
    syncFromForm();
  }
  QWidget::changeEvent(event);
}

// Closing the window by the system (Alt+F4, the task bar) does what the close button does, so the
// totals are saved and every wait returns.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!game_.host.quitting()) OnCloseButtonClicked(game_, 0);
  event->accept();
}
