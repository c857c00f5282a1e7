/*
 * Declares the seat that owns a TableClient, and the plugin's root object, which creates such
 * seats and also runs the table bot.
 */
#pragma once
#include <QObject>

#include "netplay/table_bot.h"
#include "netplay/table_client.h"
#include "shell/friends_seat.h"

/* Needs no Q_OBJECT: it declares no signals of its own, and connects by function pointer accept
   plain member functions. */
class WebSocketSeat final : public QObject, public FriendsSeat {
 public:
  WebSocketSeat(QObject* parent, TableEvents& table, FriendsSeatEvents events);

  void open(const QUrl& server, const TableRequest& request) override;
  void start() override;
  void answer(AnswerMove move, std::string_view tile, std::uint32_t serial) override;
  void close() override;
  void retire() override;

 private:
  void tellSeats();
  void tellAsk();

  FriendsSeatEvents events_;
  /* Declared after events_, so it is destroyed first, while the callbacks its signals reach still
     exist. */
  TableClient client_;
};

class WebSocketTableFactory final : public QObject, public FriendsTableFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID FriendsTableFactory_iid)
  Q_INTERFACES(FriendsTableFactory)

 public:
  FriendsSeat* create(QObject* parent, TableEvents& table, FriendsSeatEvents events) override {
    return new WebSocketSeat(parent, table, std::move(events));
  }
  int runBot(const BotOptions& options, std::ostream& out, std::ostream& err) override {
    return RunTableBot(options, out, err);
  }
};
