/*
 * Holds a classic and a strong rule for computer seats; kinds other than Strong, Person included,
 * get classic_.
 */
#include "server/tables/seat_rules.h"

SeatRules::SeatRules(Random& random, const SeatKinds& kinds)
    : kinds_(kinds),
      classic_(random),
      strong_(random, {SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong}) {}

SeatChoices& SeatRules::ruleOf(int seat) {
  return kinds_[static_cast<std::size_t>(seat & 3)] == SeatKind::Strong ? strong_ : classic_;
}
