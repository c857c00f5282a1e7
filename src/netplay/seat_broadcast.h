#pragma once
#include <QByteArray>
#include <functional>

#include "engine/table_events.h"
#include "netplay/json_fields.h"

// The engine's events told to the four seats, each message carrying only what its seat may see:
// its own hand and drawn tiles, the others' tile counts, and what lies face up. The hands are
// shown to all only by the settlement. Seats are the server's own.
class SeatBroadcast : public TableEvents {
 public:
  using Send = std::function<void(int seat, const QByteArray& message)>;
  explicit SeatBroadcast(Send send) : send_(std::move(send)) {}

  void setHandNumber(int hand) { handNumber_ = hand; }
  int handNumber() const { return handNumber_; }

  void dealt(const Table& t) override;
  void drew(const Table& t, int seat) override;
  void drewReplacement(const Table& t, int seat, int slot) override;
  void discarded(const Table& t) override;
  void melded(const Table& t, int seat, MeldKind kind, std::string_view tile) override;
  void settled(const Table& t) override;

 private:
  void toEverySeat(const char* type, const JsonFields& fields);
  // `fields` to every seat, with what `addOwn` adds for `seat` alone.
  void toSeats(const char* type, int seat, JsonFields fields, const std::function<void(JsonFields&)>& addOwn);
  void draw(const char* type, const Table& t, int seat, JsonFields fields);

  Send send_;
  int handNumber_ = 0;
};

// Everything the seat may see of the table as it stands, for a seat that comes back.
QByteArray SnapshotMessage(const Table& t, int seat, int handNumber);
const char* MeldKindName(MeldKind kind);
