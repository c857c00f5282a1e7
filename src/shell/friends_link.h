#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <string>
#include <string_view>

#include "game/host.h"

class Game;
class TableClient;
struct TableRequest;

// The window's seat at a table with friends on the game's server: the client of the table, its
// news handed to the game's handlers and its events drawn through the game's friends events. A
// dropped connection is made again and the held seat taken back with its token.
class FriendsLink final : public QObject {
 public:
  // Tries a few seconds apart, for about as long as the server holds a seat.
  static constexpr int kRejoinDelayMs = 3000;
  static constexpr int kMostRejoins = 40;

  FriendsLink(Game& game, QObject* parent);
  ~FriendsLink() override;

  void open(const std::string& host, int port, const FriendsRequest& request);
  void start();
  void answer(AnswerMove move, std::string_view tile);
  void close();

 private:
  void connectClient(const TableRequest& request);
  void joined();
  void lost(const QString& reason);
  void refused(const QString& reason);
  void retire();
  void tellSeats();
  void tellAsk();

  Game& game_;
  QUrl url_;
  // Given at the join; cleared once the player leaves or the seat is lost for good.
  QString code_, token_;
  int rejoins_ = 0;
  // One client per connection: a closed one's late news reaches no handler.
  std::unique_ptr<TableClient> client_;
};
