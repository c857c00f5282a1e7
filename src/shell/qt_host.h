#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "game/host.h"

class Game;
class MainWindow;
class SoundPlayer;
class Connection;
class FriendsLink;

// The real platform: the Qt event loop, sounds, the announcement socket and window effects.
class QtHost final : public QObject, public Host {
  Q_OBJECT

 public:
  // A hostile or broken server cannot make one connection cost more than this.
  static constexpr qint64 kMaxBytesPerConnection = 64 * 1024;
  static constexpr qint64 kReadChunk = 4096;

  explicit QtHost(QString dataDir);
  ~QtHost() override;

  void attach(Game& game, MainWindow* window);
  const QString& dataDir() const { return dataDir_; }

  void requestQuit() override;
  void playSound(std::string_view relativePath) override;
  void socketClose() override;
  void socketConnect(const std::string& host, int port) override;
  void socketSend(std::string_view bytes) override;
  void friendsOpen(const std::string& host, int port, const FriendsRequest& request) override;
  void friendsStart() override;
  void friendsAnswer(AnswerMove move, std::string_view tile, std::uint32_t serial) override;
  void friendsClose() override;
  void openUrl(const std::string& url) override;
  void minimizeWindow() override;
  bool isMinimized() const override;
  void startWindowMove() override;

  // Bytes handed to the game on the current connection.
  qint64 bytesDelivered() const { return static_cast<qint64>(reply_.size()); }

 private:
  // The connection, made on first use; nullptr when the network plugin does not load.
  Connection* connection();
  void onConnected();
  void onReadyRead();

  QString dataDir_;
  Game* game_ = nullptr;
  MainWindow* window_ = nullptr;
  // Made on the first sound, so the audio libraries load only when a sound is played.
  bool soundsTried_ = false;
  SoundPlayer* sounds_ = nullptr;  // child of this
  bool connectionTried_ = false;
  Connection* connection_ = nullptr;  // child of this
  FriendsLink* friends_ = nullptr;  // child of this, made once attached to a game
  std::string reply_;  // what the current connection has brought, up to the bound
};

// Only http and https addresses with a host and no user name or password.
bool IsOpenableUrl(const std::string& url);
