#pragma once
#include <QJsonObject>
#include <cstdint>
#include <optional>

#include "core/table.h"
#include "engine/table_events.h"

// What the server asks of this seat: the claims and whether a discard (or the ready for the
// next hand) is due, with the time left to answer.
struct SeatAsk {
  std::uint32_t serial = 0;  // the answer repeats it
  Offer offer;
  bool discard = false;
  bool ready = false;
  qint64 deadlineMs = 0;  // from the moment the ask arrived
};

enum class MirrorChange { None, Dealt, Drew, Discarded, Melded, Asked, Settled, Restored };

// The table as one seat sees it, kept from the server's messages: the own seat at seat 0, the
// others turned with it (server seat s at (s - ownSeat + 4) % 4), their concealed tiles as "00"
// codes of the right count. Every change is told through the same TableEvents calls the engine
// makes, so whatever draws the engine's table draws this one. A message that does not fit (a
// seat out of range, a tile no tile has) changes nothing.
class TableMirror {
 public:
  explicit TableMirror(TableEvents& events) : events_(events) {}

  void setOwnSeat(int seat) { own_ = seat & 3; }
  int ownSeat() const { return own_; }
  MirrorChange apply(const QJsonObject& message);
  // The answer went out: the offer ends here, as the engine ends it once answered.
  void answered();

  const Table& table() const { return t_; }
  const std::optional<SeatAsk>& ask() const { return ask_; }
  int handNumber() const { return handNumber_; }
  // The server's seat of a seat of the mirror, and back.
  int serverSeat(int local) const { return (local + own_) & 3; }
  int localSeat(int server) const { return (server - own_ + 4) & 3; }

 private:
  MirrorChange dealt(const QJsonObject& m);
  MirrorChange drew(const QJsonObject& m, bool replacement);
  MirrorChange discarded(const QJsonObject& m);
  MirrorChange melded(const QJsonObject& m);
  MirrorChange asked(const QJsonObject& m);
  MirrorChange settled(const QJsonObject& m);
  MirrorChange restored(const QJsonObject& m);
  bool readOwnHand(const QJsonObject& m);
  void setHeld(int local, int count);
  void readCounts(const QJsonObject& m);
  void readMelds(int local, const QJsonObject& seatMelds);
  void endOffer();

  TableEvents& events_;
  Table t_;
  int own_ = 0;
  int handNumber_ = 0;
  std::optional<SeatAsk> ask_;
};
