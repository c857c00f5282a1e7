#pragma once
#include <QObject>
#include <memory>
#include <string>
#include <string_view>

#include "game/host.h"

class Game;
class TableClient;

// The window's seat at a table with friends on the game's server: the client of the table, its
// news handed to the game's handlers and its events drawn through the game's friends events.
class FriendsLink final : public QObject {
 public:
  FriendsLink(Game& game, QObject* parent);
  ~FriendsLink() override;

  void open(const std::string& host, int port, const FriendsRequest& request);
  void start();
  void answer(FriendsMove move, std::string_view tile);
  void close();

 private:
  void tellSeats();
  void tellAsk();

  Game& game_;
  // One client per table: a closed table's late news reaches no handler.
  std::unique_ptr<TableClient> client_;
};
