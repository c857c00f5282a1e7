/*
 * Tells the four seats what happened at the table, through the send_ callback. For most events the
 * public fields are built first and encoded for three seats, then the private ones are added and
 * encoded again for the seat concerned. A deal is private to each seat and so is written four
 * times, while a settlement is one message for all. The small helpers turn parts of the table into
 * JSON text that these messages share with SnapshotMessage. The hand number is not read from the
 * table: setHandNumber must be called before the deal it belongs to.
 */
#include "netplay/seat_broadcast.h"

#include "core/hand_ops.h"
#include "core/table.h"
#include "core/tiles.h"
#include "netplay/json_fields.h"

namespace {
// Gives the number of tiles in each hand and not the tiles, so it can go to every seat.
QByteArray HeldCounts(const Table& t) {
  JsonArray a;
  for (const SeatHand& hand : t.Hand) a.number(TileCount(hand));
  return a.close();
}

// Each meld becomes a pair of its tile's code and its number of tiles. At most four are written,
// even if the count says more.
QByteArray MeldsOf(const Table& t, int seat) {
  JsonArray melds;
  const SeatMelds& m = t.Melds[static_cast<std::size_t>(seat)];
  for (int i = 0; i < std::min(m.count, 4); ++i) {
    const auto& meld = m.melds[static_cast<std::size_t>(i)];
    melds.json(JsonArray().text(meld.tile.view()).number(meld.tiles).close());
  }
  return melds.close();
}

QByteArray AllMelds(const Table& t) {
  JsonArray seats;
  for (int s = 0; s < 4; ++s) seats.json(JsonFields().json("melds", MeldsOf(t, s)).number("kongs", KongCount(t, s)).object());
  return seats.close();
}

QByteArray Discards(const Table& t) {
  JsonArray discards;
  // The smaller of the two bounds keeps the index inside the array if the count runs past it.
  for (int d = 0; d < std::min(t.DiscardCount, static_cast<int>(t.Discards.size())); ++d) {
    discards.text(t.Discards[static_cast<std::size_t>(d)].view());
  }
  return discards.close();
}

// Holds all four hands openly, so it may be sent only once the hand is settled. Both callers keep
// to that.
QByteArray Hands(const Table& t) {
  JsonArray hands;
  for (const SeatHand& hand : t.Hand) hands.text(hand.view());
  return hands.close();
}

const char* PhaseName(const Table& t) {
  // Dealing is tested first, so a table in that phase reads as waiting whatever IsSettled would
  // say.
  if (t.Phase == HandPhase::Dealing) return "waiting";
  return IsSettled(t) ? "settled" : "playing";
}
}  // namespace

const char* MeldKindName(MeldKind kind) {
  // There is no default case, so a compiler that warns about switches can point out a new kind.
  // The empty string covers a value outside the enum.
  switch (kind) {
    case MeldKind::Pong: return "pong";
    case MeldKind::ExposedKong: return "exposedKong";
    case MeldKind::ConcealedKong: return "concealedKong";
    case MeldKind::AddedKong: return "addedKong";
  }
  return "";
}

void SeatBroadcast::toEverySeat(const char* type, const JsonFields& fields) {
  const QByteArray message = fields.message(type);
  for (int s = 0; s < 4; ++s) send_(s, message);
}

void SeatBroadcast::dealt(const Table& t) {
  // The counts and totals are the same for all, so they are encoded once; only the hand differs
  // from seat to seat.
  const QByteArray held = HeldCounts(t);
  const QByteArray totals = JsonNumbers(t.Totals);
  for (int s = 0; s < 4; ++s) {
    send_(s, JsonFields()
                 .text("hand", t.Hand[static_cast<std::size_t>(s)].view())
                 .json("held", held)
                 .number("dealer", t.CurrentSeat)
                 .number("die", t.BreakDie)
                 .number("wall", t.WallLeft)
                 .number("wallPos", t.WallPos)
                 .number("handNumber", handNumber_)
                 .json("totals", totals)
                 .message("dealt"));
  }
}

// The drawn tile and the hand it went into go to the drawer only; the kong it replaces is face
// up for all.
void SeatBroadcast::draw(const char* type, const Table& t, int seat, JsonFields fields) {
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  fields.number("held", TileCount(hand)).number("wall", t.WallLeft).number("wallPos", t.WallPos);
  fields.json("melds", MeldsOf(t, seat)).number("kongs", KongCount(t, seat));
  // The lambda holds references to the table and the hand. That works because toSeats calls it
  // before returning and does not keep it.
  toSeats(type, seat, std::move(fields), [&](JsonFields& own) { own.text("tile", t.LastDrawn.view()).text("hand", hand.view()); });
}

void SeatBroadcast::toSeats(const char* type, int seat, JsonFields fields, const std::function<void(JsonFields&)>& addOwn) {
  fields.number("seat", seat);
  // This must be encoded before addOwn runs, or the private fields would reach all four seats.
  const QByteArray others = fields.message(type);
  addOwn(fields);
  const QByteArray own = fields.message(type);
  for (int s = 0; s < 4; ++s) send_(s, s == seat ? own : others);
}

void SeatBroadcast::drew(const Table& t, int seat) { draw("drew", t, seat, {}); }

void SeatBroadcast::drewReplacement(const Table& t, int seat, int slot) {
  // number() returns a reference to the temporary, which would be copied into the parameter; the
  // move hands over its contents instead.
  draw("drewReplacement", t, seat, std::move(JsonFields().number("slot", slot)));
}

void SeatBroadcast::discarded(const Table& t) {
  // The mask keeps the index within 0 to 3; a value of -1, for example, becomes 3.
  const int seat = t.LastDiscarder & 3;
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  toSeats("discarded", seat, std::move(JsonFields().text("tile", t.LastDiscard.view()).number("held", TileCount(hand))),
          [&](JsonFields& own) { own.text("hand", hand.view()); });
}

void SeatBroadcast::melded(const Table& t, int seat, MeldKind kind, std::string_view tile) {
  // Masked before its first use, so that the array index and the seat in the message agree.
  seat &= 3;
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  JsonFields fields;
  fields.text("kind", MeldKindName(kind)).text("tile", tile).number("held", TileCount(hand));
  fields.json("melds", MeldsOf(t, seat)).number("kongs", KongCount(t, seat));
  toSeats("melded", seat, std::move(fields), [&](JsonFields& own) { own.text("hand", hand.view()); });
}

void SeatBroadcast::settled(const Table& t) {
  toEverySeat("settled", JsonFields()
                             .json("settlement", JsonNumbers(t.LastSettlement))
                             .json("totals", JsonNumbers(t.Totals))
                             .json("hands", Hands(t))
                             .number("handNumber", handNumber_));
}

QByteArray SnapshotMessage(const Table& t, int seat, int handNumber) {
  JsonFields o;
  // Uses the same public fields as the events, plus the one private hand of the seat asked for.
  o.text("phase", PhaseName(t))
      .number("handNumber", handNumber)
      .text("hand", t.Hand[static_cast<std::size_t>(seat & 3)].view())
      .json("held", HeldCounts(t))
      .json("melds", AllMelds(t))
      .json("discards", Discards(t))
      .number("lastDiscarder", t.LastDiscarder)
      .number("dealer", t.CurrentSeat)
      .number("seatToAct", t.SeatToAct)
      .number("die", t.BreakDie)
      .number("wall", t.WallLeft)
      .number("wallPos", t.WallPos)
      .json("totals", JsonNumbers(t.Totals))
      .json("settlement", JsonNumbers(t.LastSettlement));
  // The other hands are added only after settlement; during play the snapshot must not show them.
  // This makes the fifteenth field, within the 20 that JsonFields has room for.
  if (IsSettled(t)) o.json("hands", Hands(t));
  return o.message("snapshot");
}
