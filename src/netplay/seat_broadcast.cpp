#include "netplay/seat_broadcast.h"

#include <QJsonArray>

#include "core/hand_ops.h"
#include "core/table.h"
#include "core/tiles.h"
#include "netplay/protocol.h"

namespace {
QString Text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

template <typename Values>
QJsonArray Four(const Values& values) {
  QJsonArray a;
  for (const auto v : values) a.append(static_cast<qint64>(v));
  return a;
}

QJsonArray HeldCounts(const Table& t) {
  QJsonArray a;
  for (const SeatHand& hand : t.Hand) a.append(TileCount(hand));
  return a;
}

QJsonArray MeldsOf(const Table& t, int seat) {
  QJsonArray melds;
  const SeatMelds& m = t.Melds[static_cast<std::size_t>(seat)];
  for (int i = 0; i < std::min(m.count, 4); ++i) {
    melds.append(QJsonArray{Text(m.melds[static_cast<std::size_t>(i)].tile.view()), m.melds[static_cast<std::size_t>(i)].tiles});
  }
  return melds;
}

QJsonArray AllMelds(const Table& t) {
  QJsonArray seats;
  for (int s = 0; s < 4; ++s) seats.append(QJsonObject{{"melds", MeldsOf(t, s)}, {"kongs", KongCount(t, s)}});
  return seats;
}

QJsonArray Discards(const Table& t) {
  QJsonArray discards;
  for (int d = 0; d < std::min(t.DiscardCount, static_cast<int>(t.Discards.size())); ++d) {
    discards.append(Text(t.Discards[static_cast<std::size_t>(d)].view()));
  }
  return discards;
}

QJsonArray Hands(const Table& t) {
  QJsonArray hands;
  for (const SeatHand& hand : t.Hand) hands.append(Text(hand.view()));
  return hands;
}

const char* PhaseName(const Table& t) {
  if (t.Phase == HandPhase::Dealing) return "waiting";
  return IsSettled(t) ? "settled" : "playing";
}
}  // namespace

const char* MeldKindName(MeldKind kind) {
  switch (kind) {
    case MeldKind::Pong: return "pong";
    case MeldKind::ExposedKong: return "exposedKong";
    case MeldKind::ConcealedKong: return "concealedKong";
    case MeldKind::AddedKong: return "addedKong";
  }
  return "";
}

void SeatBroadcast::toEverySeat(const char* type, const QJsonObject& fields) {
  const QByteArray message = ServerMessage(type, fields);
  for (int s = 0; s < 4; ++s) send_(s, message);
}

void SeatBroadcast::dealt(const Table& t) {
  for (int s = 0; s < 4; ++s) {
    send_(s, ServerMessage("dealt", {{"hand", Text(t.Hand[static_cast<std::size_t>(s)].view())},
                                     {"held", HeldCounts(t)},
                                     {"dealer", t.CurrentSeat},
                                     {"die", t.BreakDie},
                                     {"wall", t.WallLeft},
                                     {"wallPos", t.WallPos},
                                     {"handNumber", handNumber_},
                                     {"totals", Four(t.Totals)}}));
  }
}

// The drawn tile and the hand it went into go to the drawer only; the kong it replaces is face
// up for all.
void SeatBroadcast::draw(const char* type, const Table& t, int seat, QJsonObject fields) {
  fields.insert("held", TileCount(t.Hand[static_cast<std::size_t>(seat)]));
  fields.insert("wall", t.WallLeft);
  fields.insert("wallPos", t.WallPos);
  fields.insert("melds", MeldsOf(t, seat));
  fields.insert("kongs", KongCount(t, seat));
  toSeats(type, seat, fields,
          {{"tile", Text(t.LastDrawn.view())}, {"hand", Text(t.Hand[static_cast<std::size_t>(seat)].view())}});
}

void SeatBroadcast::toSeats(const char* type, int seat, QJsonObject fields, const QJsonObject& ownFields) {
  fields.insert("seat", seat);
  const QByteArray others = ServerMessage(type, fields);
  for (auto it = ownFields.begin(); it != ownFields.end(); ++it) fields.insert(it.key(), it.value());
  const QByteArray own = ServerMessage(type, fields);
  for (int s = 0; s < 4; ++s) send_(s, s == seat ? own : others);
}

void SeatBroadcast::drew(const Table& t, int seat) { draw("drew", t, seat, {}); }

void SeatBroadcast::drewReplacement(const Table& t, int seat, int slot) {
  draw("drewReplacement", t, seat, {{"slot", slot}});
}

void SeatBroadcast::discarded(const Table& t) {
  const int seat = t.LastDiscarder & 3;
  toSeats("discarded", seat, {{"tile", Text(t.LastDiscard.view())}, {"held", TileCount(t.Hand[static_cast<std::size_t>(seat)])}},
          {{"hand", Text(t.Hand[static_cast<std::size_t>(seat)].view())}});
}

void SeatBroadcast::melded(const Table& t, int seat, MeldKind kind, std::string_view tile) {
  seat &= 3;
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  toSeats("melded", seat,
          {{"kind", MeldKindName(kind)},
           {"tile", Text(tile)},
           {"held", TileCount(hand)},
           {"melds", MeldsOf(t, seat)},
           {"kongs", KongCount(t, seat)}},
          {{"hand", Text(hand.view())}});
}

void SeatBroadcast::settled(const Table& t) {
  toEverySeat("settled", {{"settlement", Four(t.LastSettlement)},
                          {"totals", Four(t.Totals)},
                          {"hands", Hands(t)},
                          {"handNumber", handNumber_}});
}

QJsonObject SnapshotFields(const Table& t, int seat, int handNumber) {
  QJsonObject o{{"phase", PhaseName(t)},
                {"handNumber", handNumber},
                {"hand", Text(t.Hand[static_cast<std::size_t>(seat & 3)].view())},
                {"held", HeldCounts(t)},
                {"melds", AllMelds(t)},
                {"discards", Discards(t)},
                {"lastDiscarder", t.LastDiscarder},
                {"dealer", t.CurrentSeat},
                {"seatToAct", t.SeatToAct},
                {"die", t.BreakDie},
                {"wall", t.WallLeft},
                {"wallPos", t.WallPos},
                {"totals", Four(t.Totals)},
                {"settlement", Four(t.LastSettlement)}};
  if (IsSettled(t)) o.insert("hands", Hands(t));
  return o;
}
