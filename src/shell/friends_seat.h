#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "engine/answer_move.h"
#include "netplay/table_request.h"

class TableEvents;
struct BotOptions;

// The seat at a friends' table talks to the server over a WebSocket, which lives in a plugin the
// shell loads on the first connection to a table: starting the game never maps WebSockets, the
// network libraries and what they bring.
class FriendsSeat {
 public:
  virtual ~FriendsSeat() = default;
  virtual void open(const QUrl& server, const TableRequest& request) = 0;  // server: ws://host:port/table
  virtual void start() = 0;                                                 // the creator only
  virtual void answer(AnswerMove move, std::string_view tile, std::uint32_t serial) = 0;
  virtual void close() = 0;
  // Tells nothing more and goes once the event loop is back: this may be asked from inside one
  // of its own events.
  virtual void retire() = 0;
};

// What the server tells the seat. Names and flags come bottom seat first.
struct FriendsSeatEvents {
  std::function<void(const QString& code, const QString& token, bool creator)> joined;
  std::function<void(const std::array<QString, 4>& names, const std::array<bool, 4>& people, bool started)> seats;
  // The table waits for this seat's answer to the ask numbered `serial` for msLeft more; -1: it
  // waits for none.
  std::function<void(qint64 msLeft, std::uint32_t serial)> asked;
  std::function<void(const QString& reason)> refused;
  std::function<void(const QString& reason)> closed;
};

class FriendsTableFactory {
 public:
  virtual ~FriendsTableFactory() = default;
  // The seat is a child of parent and draws its table through `table`; the returned pointer stays
  // valid until retire() or as long as parent.
  virtual FriendsSeat* create(QObject* parent, TableEvents& table, FriendsSeatEvents events) = 0;
  // `majiang --bot`: runs in the application's event loop; the exit status, 0 once the hands are played.
  virtual int runBot(const BotOptions& options, std::ostream& out, std::ostream& err) = 0;
};

#define FriendsTableFactory_iid "net.majiang-table.FriendsTableFactory/1.0"
Q_DECLARE_INTERFACE(FriendsTableFactory, FriendsTableFactory_iid)
