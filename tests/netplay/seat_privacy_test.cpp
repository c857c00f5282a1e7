// No message to a seat, nor the snapshot it would get on coming back, carries another seat's
// concealed tiles or the wall's order before the settlement shows the hands: over many seeded
// hands, no message holds more copies of a tile than the seat can see.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "core/table.h"
#include "core/tile_counts.h"
#include "core/tiles.h"
#include "netplay/protocol.h"
#include "netplay/seat_broadcast.h"
#include "recorded_hands.h"

namespace {
void CountTilesIn(const QJsonValue& v, TileCounts& counts) {
  if (v.isArray()) {
    for (const QJsonValue& item : v.toArray()) CountTilesIn(item, counts);
  } else if (v.isObject()) {
    for (const QJsonValue& item : v.toObject()) CountTilesIn(item, counts);
  } else if (v.isString()) {
    const std::string text = v.toString().toStdString();
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
      const int kind = KindIndex(std::string_view(text).substr(i, 2));
      if (kind >= 0) ++counts[static_cast<std::size_t>(kind)];
    }
  }
}

// The seat's own tiles (its drawn tile twice: told as the tile and in the hand) and everything
// face up, a claimed discard counted both as a discard and in its meld: a bound above what the
// seat sees.
TileCounts VisibleTo(const Table& t, int seat) {
  TileCounts seen = CountTiles(t.Hand[static_cast<std::size_t>(seat)]);
  if (t.LastDrawer == seat && KindIndex(t.LastDrawn.view()) >= 0) ++seen[static_cast<std::size_t>(KindIndex(t.LastDrawn.view()))];
  for (int d = 0; d < std::min(t.DiscardCount, static_cast<int>(t.Discards.size())); ++d) {
    ++seen[static_cast<std::size_t>(KindIndex(t.Discards[static_cast<std::size_t>(d)].view()))];
  }
  if (t.LastDiscard != kNoTile && KindIndex(t.LastDiscard.view()) >= 0) ++seen[static_cast<std::size_t>(KindIndex(t.LastDiscard.view()))];
  for (int s = 0; s < 4; ++s) {
    for (int m = 1; m <= std::min(MeldCount(t, s), 4); ++m) {
      seen[static_cast<std::size_t>(KindIndex(MeldTile(t, s, m)))] += 4;
    }
  }
  return seen;
}

std::string OverCounted(const QJsonObject& message, const TileCounts& visible) {
  TileCounts carried{};
  CountTilesIn(message, carried);
  std::string over;
  for (std::size_t k = 0; k < carried.size(); ++k) {
    if (carried[k] > visible[k]) over += std::string(KindCode(static_cast<int>(k))) + " ";
  }
  return over;
}

TEST(SeatPrivacy, NoMessageCarriesAnotherSeatsConcealedTiles) {
  long checked = 0;
  for (std::uint64_t seed : {1ULL, 77ULL, 20260614ULL, 9'000'000'001ULL}) {
    PlayRecordedHands(seed, 75, [&](const Table& t, int seat, const QByteArray& text) {
      const QJsonObject message = *ReadServerMessage(text);
      const QString type = message.value("type").toString();
      if (type == "settled") return;
      const TileCounts visible = VisibleTo(t, seat);
      ASSERT_EQ(OverCounted(message, visible), "") << "seat " << seat << ": " << text.toStdString();
      // A kong's meld is told after the replacement tile won the hand: its snapshot shows the hands.
      if (!IsSettled(t)) {
        ASSERT_EQ(OverCounted(*ReadServerMessage(SnapshotMessage(t, seat, 1)), visible), "") << "snapshot of seat " << seat;
      }
      if (type == "dealt") {
        EXPECT_EQ(message.value("hand").toString().toStdString(), t.Hand[static_cast<std::size_t>(seat)].view());
      }
      if (type.startsWith("drew") && message.value("seat").toInt() != seat) {
        ASSERT_FALSE(message.contains("tile")) << text.toStdString();
      }
      ++checked;
    });
  }
  EXPECT_GT(checked, 4 * 75 * 4 * 20);
}
}  // namespace
