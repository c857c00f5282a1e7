/*
 * Carries out the game's requests to the platform and passes network events back to it. The sound
 * player, the connection and the friends link are made on first use as children of the host. A
 * report starts in socketConnect, which empties reply_ and opens the connection; onConnected then
 * tells the game, socketSend writes, and onReadyRead gathers the answer in reply_. Until attach
 * has supplied the game and the window, calls that need them do nothing.
 */
#include "shell/qt_host.h"

#include "shell/friends_link.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "game/game.h"
#include "game/announcement.h"
#include "shell/main_window.h"
#include "shell/network/connection_loader.h"
#include "shell/picture_cache.h"
#include "shell/sound/sound_loader.h"
#include "shell/sound_player.h"

QtHost::QtHost(QString dataDir) : dataDir_(std::move(dataDir)) {}

QtHost::~QtHost() = default;

void QtHost::attach(Game& game, MainWindow* window) {
  game_ = &game;
  window_ = window;
}

void QtHost::requestQuit() {
  Host::requestQuit();
  // Queued: a request made before the loop runs is not lost.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtHost::playSound(std::string_view relativePath) {
  const std::string key(relativePath);
  if (!StaysInDataFolder(key)) return;
  const QString path = dataDir_ + '/' + QString::fromStdString(key);
  // Leaving here for a missing file also keeps it from loading the sound plugin.
  if (!QFileInfo::exists(path)) return;
  if (!soundsTried_) {
    // Set before the load, so a failure leaves sounds_ null and later sounds are skipped without
    // another try.
    soundsTried_ = true;
    sounds_ = LoadSoundPlayer(this);
  }
  if (sounds_ != nullptr) sounds_->play(path);
}

Connection* QtHost::connection() {
  if (!connectionTried_) {
    connectionTried_ = true;
    // kReadChunk limits the socket's own buffer, not the whole reply. The callbacks may hold this
    // because the connection is a child of the host.
    connection_ = LoadConnection(this, kReadChunk, {[this] { onConnected(); }, [this] { onReadyRead(); }});
  }
  return connection_;
}

void QtHost::socketClose() {
  // Tests the field instead of calling connection(), so closing never loads the plugin.
  if (connection_ != nullptr) connection_->abort();
  reply_.clear();
}

void QtHost::socketConnect(const std::string& host, int port) {
  // Checked before the cast to 16 bits, which would turn 65537 into port 1.
  if (port <= 0 || port > 65535) return;
  reply_.clear();
  if (Connection* c = connection()) c->open(QString::fromStdString(host), static_cast<quint16>(port));
}

void QtHost::socketSend(std::string_view bytes) {
  // Bytes given before the connection stands are dropped, not queued.
  if (connection_ == nullptr || !connection_->isConnected()) return;
  connection_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void QtHost::onConnected() {
  if (game_ != nullptr) OnReportConnected(*game_);
}

// The socket hands over a few KiB at a time, wherever the reply's markers fall; the game gets
// everything the connection has brought so far, so a reply counts whole however it was cut.
void QtHost::onReadyRead() {
  Connection* c = connection_;
  // Asks only for what is left of the 65536 bytes: with 65000 held, at most 536. Bytes still
  // waiting after that mean the reply is over the bound.
  const QByteArray piece = c->read(kMaxBytesPerConnection - static_cast<qint64>(reply_.size()));
  // Past the bound the rest of the reply is dropped with the connection.
  if (c->bytesAvailable() > 0) c->abort();
  // Empty when the bound was already reached. A last piece read before the abort still goes on to
  // the game.
  if (piece.isEmpty()) return;
  reply_.append(piece.constData(), static_cast<std::size_t>(piece.size()));
  if (game_ != nullptr) OnReportReplyArrived(*game_, reply_);
}

void QtHost::friendsOpen(const std::string& host, int port, const FriendsRequest& request) {
  if (game_ == nullptr || port <= 0 || port > 65535) return;
  // The link needs a game reference, hence the null check above; later opens reuse the same link.
  if (friends_ == nullptr) friends_ = new FriendsLink(*game_, this);
  friends_->open(host, port, request);
}

void QtHost::friendsStart() {
  if (friends_ != nullptr) friends_->start();
}

void QtHost::friendsAnswer(AnswerMove move, std::string_view tile, std::uint32_t serial) {
  if (friends_ != nullptr) friends_->answer(move, tile, serial);
}

void QtHost::friendsClose() {
  if (friends_ != nullptr) friends_->close();
}

bool IsOpenableUrl(const std::string& url) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid()) return false;
  const QString scheme = u.scheme();
  // QUrl gives the scheme in lower case, so capitals in the address do not matter.
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !u.host().isEmpty() &&
         u.userInfo().isEmpty();
}

void QtHost::openUrl(const std::string& url) {
  if (IsOpenableUrl(url)) QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void QtHost::minimizeWindow() {
  if (window_ != nullptr) window_->showMinimized();
}

bool QtHost::isMinimized() const { return window_ != nullptr && window_->isMinimized(); }

void QtHost::startWindowMove() {
  // The window handle is null until the native window has been created.
  if (window_ != nullptr && window_->windowHandle() != nullptr) window_->windowHandle()->startSystemMove();
}
