#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <string>
#include <string_view>

#include "game/host.h"
#include "shell/friends/friends_loader.h"

class FriendsSeat;
class Game;
struct TableRequest;

// The window's seat at a table with friends on the game's server: the seat from the friends'
// table plugin, its news handed to the game's handlers and its table drawn through the game's
// friends events. A dropped connection is made again and the held seat taken back with its
// token. Without the plugin the panel says the connection is lost.
class FriendsLink final : public QObject {
 public:
  // Tries a few seconds apart, for about as long as the server holds a seat.
  static constexpr int kRejoinDelayMs = 3000;
  static constexpr int kMostRejoins = 40;

  // plugin: the factory of seats, asked on the first connection; nullptr when it is missing.
  FriendsLink(Game& game, QObject* parent, FriendsTableFactory* (*plugin)() = FriendsTablePlugin);
  ~FriendsLink() override;

  void open(const std::string& host, int port, const FriendsRequest& request);
  void start();
  void answer(AnswerMove move, std::string_view tile, std::uint32_t serial);
  void close();

 private:
  void connectSeat(const TableRequest& request);
  void joined(const QString& code, const QString& token, bool creator);
  void lost(const QString& reason);
  void refused(const QString& reason);
  void retire();

  Game& game_;
  FriendsTableFactory* (*plugin_)();
  QUrl url_;
  // Given at the join; cleared once the player leaves or the seat is lost for good.
  QString code_, token_;
  int rejoins_ = 0;
  // One seat per connection, a child of this: a closed one's late news reaches no handler.
  FriendsSeat* seat_ = nullptr;
};
