#include "recorded_hands.h"

#include "advice/strong_play.h"
#include "core/random.h"
#include "core/table.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/table_play.h"
#include "engine/hand_driver.h"
#include "netplay/seat_broadcast.h"

void PlayRecordedHands(std::uint64_t seed, int hands, const SeenMessage& seen) {
  Pcg32Random random(seed);
  // Strong seats decline some claims, so the hands hold passes as well as claims.
  AdvisedChoices choices(random, {SeatPlay::Classic, SeatPlay::Strong, SeatPlay::Classic, SeatPlay::Strong});
  Table table;
  SeatBroadcast events([&](int seat, const QByteArray& message) { seen(table, seat, message); });
  table.People = 0;
  TablePlay play{table, events, choices};
  table.CurrentSeat = SeatFromDraw(random.Next());
  ShuffleWall(table, random);
  for (int hand = 1; hand <= hands; ++hand) {
    if (hand > 1) PrepareNextHand(table, random);
    events.setHandNumber(hand);
    DealHand(table, random);
    // As the server's table does: the deal itself tells nobody.
    events.dealt(table);
    StartHand(play);
    PlayToEnd(play);
  }
}
