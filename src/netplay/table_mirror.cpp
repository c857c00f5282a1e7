/*
 * Turns the server's JSON messages into changes of one seat's table and reports them through
 * TableEvents. apply() picks a handler by message type; the handler checks the fields it cannot do
 * without before it writes anything, turns server seats into local ones, updates t_ and raises its
 * own event last, so a listener reads the finished state. ask_ and the phase move together:
 * asked() opens an offer, and a discard, a meld or answered() closes it through endOffer(). The
 * own seat has to be set before messages are applied, because the turning uses own_ and nothing
 * already stored is turned again.
 */
#include "netplay/table_mirror.h"

#include <QJsonArray>
#include <algorithm>
#include <limits>

#include "core/hand_ops.h"
#include "core/tiles.h"
#include "netplay/protocol.h"
#include "netplay/seat_broadcast.h"

namespace {
constexpr int kMostHeld = 14;
constexpr int kWallSlots = 108;

// A value that is missing, fractional or outside 0 to 3 gives nothing: toInt(-1) turns 2.5 into
// -1, which the range test rejects.
std::optional<int> SeatIn(const QJsonObject& m, const char* key) {
  const QJsonValue v = m.value(QLatin1String(key));
  const int seat = v.toInt(-1);
  if (!v.isDouble() || seat < 0 || seat > 3) return std::nullopt;
  return seat;
}

std::optional<TileCode> TileIn(const QJsonObject& m, const char* key) {
  const std::string code = m.value(QLatin1String(key)).toString().toStdString();
  if (!IsTileKindCode(code)) return std::nullopt;
  return TileCode(code);
}

// A hand of real tiles, at most fourteen of them.
std::optional<HandString> HandIn(const QJsonValue& v) {
  // Codes are two characters long, so an odd length is refused before any code is read. A single
  // unknown code refuses the whole hand, so callers never store part of one.
  const std::string tiles = v.toString().toStdString();
  if (!v.isString() || tiles.size() % 2 != 0 || TileCount(tiles) > kMostHeld) return std::nullopt;
  for (int i = 1; i <= TileCount(tiles); ++i) {
    if (!IsTileKindCode(TileAt(tiles, i))) return std::nullopt;
  }
  return HandString(tiles);
}

// A JSON number of any size as a whole number within +-most; converting one beyond the type is undefined.
long long Clamped(const QJsonValue& v, double most) { return static_cast<long long>(std::clamp(v.toDouble(), -most, most)); }
constexpr double kLargestTotal = 1e15;
constexpr double kLongestDeadlineMs = 1e12;

// The fallback stands in for a missing, fractional or out-of-range number and is not checked
// itself: a die of 7 read with 1, 6, 1 gives 1.
int Bounded(const QJsonValue& v, int least, int most, int fallback) {
  const int n = v.toInt(fallback);
  return n < least || n > most ? fallback : n;
}

// A kind left out of this list would make melded() drop its messages, even if MeldKindName() had a
// name for it.
std::optional<MeldKind> KindNamed(const QString& name) {
  for (const MeldKind kind : {MeldKind::Pong, MeldKind::ExposedKong, MeldKind::ConcealedKong, MeldKind::AddedKong}) {
    if (name == QLatin1String(MeldKindName(kind))) return kind;
  }
  return std::nullopt;
}

// The tiles of the own hand that go into the meld.
int TilesFromHand(MeldKind kind) {
  // A claimed tile comes from the discard, so a pong takes 2 from the hand and an exposed kong 3;
  // an added kong takes 1, its pong already lying open. melded() uses the count only when the
  // message brings no usable hand.
  switch (kind) {
    case MeldKind::Pong: return 2;
    case MeldKind::ExposedKong: return 3;
    case MeldKind::ConcealedKong: return 4;
    case MeldKind::AddedKong: return 1;
  }
  return 0;
}

// Fills an array kept by local seat from four values in server order; any other length leaves it
// as it was. With own = 2, server seats 0, 1, 2, 3 land at 2, 3, 0, 1.
template <typename Value, typename Read>
void ReadFour(const QJsonValue& v, std::array<Value, 4>& into, int own, Read read) {
  const QJsonArray a = v.toArray();
  if (a.size() != 4) return;
  for (int s = 0; s < 4; ++s) into[static_cast<std::size_t>((s - own + 4) & 3)] = read(a[s]);
}
}  // namespace

MirrorChange TableMirror::apply(const QJsonObject& m) {
  const QString type = m.value("type").toString();
  if (type == "dealt") return dealt(m);
  if (type == "drew") return drew(m, false);
  if (type == "drewReplacement") return drew(m, true);
  if (type == "discarded") return discarded(m);
  if (type == "melded") return melded(m);
  if (type == "ask") return asked(m);
  if (type == "settled") return settled(m);
  if (type == "snapshot") return restored(m);
  return MirrorChange::None;
}

// The own hand as the server tells it, where it does; else as the move leaves it.
bool TableMirror::readOwnHand(const QJsonObject& m) {
  const auto hand = HandIn(m.value("hand"));
  if (!hand) return false;
  t_.Hand[0].assign(*hand);
  t_.Hand[0].sort();
  return true;
}

// Gives another seat a hand of hidden tiles of the right length. The own seat is skipped because
// its real tiles are known and must not be overwritten. A count that was missing arrives as 0 and
// empties the hand.
void TableMirror::setHeld(int local, int count) {
  if (local == 0) return;
  HandString hidden;
  for (int i = 0; i < std::clamp(count, 0, kMostHeld); ++i) hidden.append(kNoTile);
  t_.Hand[static_cast<std::size_t>(local)].assign(hidden);
}

// The wall numbers keep their old values when the message has none that fit, and so do the totals
// unless four are sent.
void TableMirror::readCounts(const QJsonObject& m) {
  const QJsonArray held = m.value("held").toArray();
  for (int s = 0; s < 4 && held.size() == 4; ++s) setHeld(localSeat(s), held[s].toInt());
  ReadFour(m.value("totals"), t_.Totals, own_, [](const QJsonValue& v) { return Clamped(v, kLargestTotal); });
  t_.WallLeft = Bounded(m.value("wall"), 0, kWallSlots, t_.WallLeft);
  t_.WallPos = Bounded(m.value("wallPos"), 0, kWallSlots + 1, t_.WallPos);
}

// Replaces all melds of the seat when the message lists them, and leaves them alone when it does
// not. Entries that do not fit are skipped, as is anything beyond the fourth, which the array
// could not hold.
void TableMirror::readMelds(int local, const QJsonObject& seatMelds) {
  if (!seatMelds.contains("melds")) return;
  SeatMelds melds;
  for (const QJsonValue& v : seatMelds.value("melds").toArray()) {
    const QJsonArray meld = v.toArray();
    const std::string tile = meld.at(0).toString().toStdString();
    const int tiles = meld.at(1).toInt();
    if (melds.count < 4 && IsTileKindCode(tile) && (tiles == 3 || tiles == 4)) {
      melds.melds[static_cast<std::size_t>(melds.count++)] = {TileCode(tile), static_cast<std::uint8_t>(tiles)};
    }
  }
  melds.kongs = Bounded(seatMelds.value("kongs"), 0, 4, 0);
  t_.Melds[static_cast<std::size_t>(local)] = melds;
}

// Closes whatever this seat could still answer. The state is examined before it is cleared, so
// that offerChanged is raised only if something was open; the ask itself goes in either case.
void TableMirror::endOffer() {
  const bool offered = t_.Offered.any() || t_.Phase == HandPhase::ClaimOffer || t_.Phase == HandPhase::PlayerTurn;
  ask_.reset();
  if (!offered) return;
  t_.Phase = HandPhase::SeatTurn;
  t_.Offered = {};
  events_.offerChanged(t_);
}

// A ready ask never opened an offer in asked(), so dropping it is enough and the phase stays as it
// is.
void TableMirror::answered() {
  if (!ask_) return;
  if (ask_->ready) {
    ask_.reset();
    return;
  }
  endOffer();
}

// Starts a hand. Hand and dealer are both checked first, so a bad message cannot leave the old
// hand half cleared. RunPoints is not reset here, as it adds up across hands.
MirrorChange TableMirror::dealt(const QJsonObject& m) {
  const auto hand = HandIn(m.value("hand"));
  const auto dealer = SeatIn(m, "dealer");
  if (!hand || !dealer) return MirrorChange::None;
  ask_.reset();
  t_.Melds = {};
  t_.DiscardCount = 0;
  t_.LastDiscard = kNoTile;
  t_.LatestDiscardLanded = false;
  t_.KongDraws = 0;
  t_.LastDrawn = {};
  for (int slot = 0; slot < kWallSlots; ++slot) t_.Wall[static_cast<std::size_t>(slot)] = kNoTile;
  t_.Hand[0].assign(*hand);
  t_.Hand[0].sort();
  readCounts(m);
  t_.CurrentSeat = localSeat(*dealer);
  t_.SeatToAct = t_.CurrentSeat;
  t_.BreakDie = Bounded(m.value("die"), 1, 6, 1);
  // Without a number in the message the hand counts as the next one: after hand 3 it becomes 4.
  handNumber_ = m.value("handNumber").toInt(handNumber_ + 1);
  t_.Phase = HandPhase::SeatTurn;
  t_.Offered = {};
  events_.dealt(t_);
  return MirrorChange::Dealt;
}

// Handles normal and replacement draws. Nothing is drawn while the phase is Dealing, since no hand
// is in play then.
MirrorChange TableMirror::drew(const QJsonObject& m, bool replacement) {
  const auto seat = SeatIn(m, "seat");
  if (!seat || t_.Phase == HandPhase::Dealing) return MirrorChange::None;
  const int local = localSeat(*seat);
  const int slot = m.value("slot").toInt(-1);
  // The slot indexes Wall below, so a replacement needs one from 0 to 107; a normal draw does not
  // use it.
  if (replacement && (slot < 0 || slot >= kWallSlots)) return MirrorChange::None;
  if (local == 0) {
    const auto tile = TileIn(m, "tile");
    if (!tile) return MirrorChange::None;
    // The server's hand wins over the local sum, so any drift is corrected here; adding the tile
    // is the substitute.
    if (!readOwnHand(m)) AddTile(t_.Hand[0], *tile);
    t_.LastDrawn = *tile;
  } else {
    setHeld(local, m.value("held").toInt());
    t_.LastDrawn = kNoTile;
  }
  readMelds(local, m);
  t_.LastDrawer = local;
  t_.SeatToAct = local;
  t_.WallLeft = Bounded(m.value("wall"), 0, kWallSlots, t_.WallLeft);
  t_.WallPos = Bounded(m.value("wallPos"), 0, kWallSlots + 1, t_.WallPos);
  if (replacement) {
    ++t_.KongDraws;
    t_.Wall[static_cast<std::size_t>(slot)] = kUsedMark;
    events_.drewReplacement(t_, local, slot);
  } else {
    events_.drew(t_, local);
  }
  return MirrorChange::Drew;
}

// Takes the tile out of the hand, closes the open offer and then records the discard. The
// offerChanged event therefore still shows the previous discard, and discarded shows the new one.
MirrorChange TableMirror::discarded(const QJsonObject& m) {
  const auto seat = SeatIn(m, "seat");
  const auto tile = TileIn(m, "tile");
  if (!seat || !tile || t_.Phase == HandPhase::Dealing) return MirrorChange::None;
  const int local = localSeat(*seat);
  // readOwnHand() does its work inside this condition: when it succeeds the hand is already right
  // and no copy may be removed.
  if (local == 0 && !readOwnHand(m)) {
    RemoveCopies(t_.Hand[0], *tile, 1);
  } else if (local != 0) {
    setHeld(local, m.value("held").toInt());
  }
  endOffer();
  t_.LastDiscard = *tile;
  t_.LastDiscarder = local;
  if (t_.DiscardCount < static_cast<int>(t_.Discards.size())) t_.Discards[static_cast<std::size_t>(t_.DiscardCount)] = *tile;
  ++t_.DiscardCount;
  t_.LatestDiscardLanded = false;
  events_.discarded(t_);
  return MirrorChange::Discarded;
}

// Applies a pong or kong of any seat. Hand and melds are updated before endOffer(), so its event
// already shows the meld.
MirrorChange TableMirror::melded(const QJsonObject& m) {
  const auto seat = SeatIn(m, "seat");
  const auto tile = TileIn(m, "tile");
  const auto named = KindNamed(m.value("kind").toString());
  if (!seat || !tile || !named || t_.Phase == HandPhase::Dealing) return MirrorChange::None;
  const MeldKind kind = *named;
  const int local = localSeat(*seat);
  if (local == 0) {
    if (!readOwnHand(m)) RemoveCopies(t_.Hand[0], *tile, TilesFromHand(kind));
    // A pong is made with a claimed tile, so no drawn tile is left to single out.
    if (kind == MeldKind::Pong) t_.LastDrawn = {};
  } else {
    setHeld(local, m.value("held").toInt());
  }
  readMelds(local, m);
  if (kind == MeldKind::Pong) t_.CurrentSeat = local;
  endOffer();
  events_.sound(kind == MeldKind::Pong ? TableSound::Pong : TableSound::Kong);
  events_.melded(t_, local, kind, tile->view());
  return MirrorChange::Melded;
}

// Stores the ask and, unless it is only a ready, opens the matching offer. The seat is compared
// with own_ unturned, as both are the server's numbers.
MirrorChange TableMirror::asked(const QJsonObject& m) {
  const auto seat = SeatIn(m, "seat");
  if (!seat || *seat != own_) return MirrorChange::None;
  const double serial = m.value("serial").toDouble(-1);
  // Converting a double outside the type's range is undefined, so the range is tested before the
  // cast. A missing serial reads as -1 and is refused.
  if (!(serial >= 0 && serial <= std::numeric_limits<std::uint32_t>::max())) return MirrorChange::None;
  SeatAsk ask;
  ask.serial = static_cast<std::uint32_t>(serial);
  ask.offer = {m.value("win").toBool(), m.value("kong").toBool(), m.value("pong").toBool()};
  ask.discard = m.value("discard").toBool();
  ask.ready = m.value("ready").toBool();
  ask.deadlineMs = std::max<qint64>(0, Clamped(m.value("deadlineMs"), kLongestDeadlineMs));
  ask_ = ask;
  if (!ask.ready) {
    t_.SeatToAct = 0;
    t_.Phase = ask.discard ? HandPhase::PlayerTurn : HandPhase::ClaimOffer;
    // On the own turn there is no discard to claim, so pong is cleared: win, kong and pong all
    // true with discard set leaves win and kong.
    t_.Offered = ask.discard ? Offer{ask.offer.win, ask.offer.kong, false} : ask.offer;
    events_.offerChanged(t_);
  }
  return MirrorChange::Asked;
}

// Closes the hand with its result. The settlement must have four entries, because otherwise
// LastSettlement would keep the previous hand's values and they would be added to RunPoints again.
MirrorChange TableMirror::settled(const QJsonObject& m) {
  const QJsonArray values = m.value("settlement").toArray();
  if (values.size() != 4) return MirrorChange::None;
  ask_.reset();
  ReadFour(m.value("settlement"), t_.LastSettlement, own_, [](const QJsonValue& v) { return v.toInt(); });
  // LastSettlement has been turned already, so both arrays share the local index. Applying the
  // same message twice would count the hand twice.
  for (std::size_t s = 0; s < 4; ++s) t_.RunPoints[s] += kPointsPerUnit * static_cast<long long>(t_.LastSettlement[s]);
  ReadFour(m.value("totals"), t_.Totals, own_, [](const QJsonValue& v) { return Clamped(v, kLargestTotal); });
  const QJsonArray hands = m.value("hands").toArray();
  for (int s = 0; s < 4 && hands.size() == 4; ++s) {
    // A hand that cannot be read leaves that seat's tiles as they were.
    if (const auto hand = HandIn(hands[s])) t_.Hand[static_cast<std::size_t>(localSeat(s))].assign(*hand);
  }
  handNumber_ = m.value("handNumber").toInt(handNumber_);
  t_.Phase = HandPhase::Settled;
  t_.Offered = {};
  t_.SeatToAct = -1;
  t_.DiscardCount = 0;
  events_.settled(t_);
  return MirrorChange::Settled;
}

// Rebuilds the table from a snapshot, for instance in the middle of a hand. It sets the last
// settlement but does not add it to RunPoints.
MirrorChange TableMirror::restored(const QJsonObject& m) {
  const auto hand = HandIn(m.value("hand"));
  if (!hand) return MirrorChange::None;
  const QString phase = m.value("phase").toString();
  ask_.reset();
  t_.Hand[0].assign(*hand);
  readCounts(m);
  const QJsonArray melds = m.value("melds").toArray();
  for (int s = 0; s < 4 && melds.size() == 4; ++s) readMelds(localSeat(s), melds[s].toObject());
  t_.DiscardCount = 0;
  for (const QJsonValue& v : m.value("discards").toArray()) {
    const std::string tile = v.toString().toStdString();
    // Unknown codes are skipped without a gap, so later discards move up and LastDiscard ends as
    // the last one kept.
    if (!IsTileKindCode(tile) || t_.DiscardCount >= static_cast<int>(t_.Discards.size())) continue;
    t_.Discards[static_cast<std::size_t>(t_.DiscardCount++)] = TileCode(tile);
    t_.LastDiscard = TileCode(tile);
  }
  // With no usable seat in the message, own_ turns into local seat 0.
  t_.LastDiscarder = localSeat(SeatIn(m, "lastDiscarder").value_or(own_));
  t_.CurrentSeat = localSeat(SeatIn(m, "dealer").value_or(own_));
  const auto toAct = SeatIn(m, "seatToAct");
  t_.SeatToAct = toAct ? localSeat(*toAct) : -1;
  t_.BreakDie = Bounded(m.value("die"), 1, 6, 1);
  ReadFour(m.value("settlement"), t_.LastSettlement, own_, [](const QJsonValue& v) { return v.toInt(); });
  const QJsonArray hands = m.value("hands").toArray();
  for (int s = 0; s < 4 && hands.size() == 4; ++s) {
    if (const auto shown = HandIn(hands[s])) t_.Hand[static_cast<std::size_t>(localSeat(s))].assign(*shown);
  }
  handNumber_ = m.value("handNumber").toInt(handNumber_);
  t_.Offered = {};
  // A phase other than these two becomes Dealing, which raises no event and makes draws, discards
  // and melds wait for the next deal or snapshot.
  t_.Phase = phase == "playing" ? HandPhase::SeatTurn : phase == "settled" ? HandPhase::Settled : HandPhase::Dealing;
  if (t_.Phase == HandPhase::Settled) {
    events_.settled(t_);
  } else if (t_.Phase == HandPhase::SeatTurn) {
    events_.dealt(t_);
  }
  return MirrorChange::Restored;
}
