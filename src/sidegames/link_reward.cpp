/*
 * Steps the seconds left down to a reward; exactly 100 pays 300, but exactly 50 pays only 100.
 */
#include "sidegames/link_reward.h"

int LinkReward(double secondsLeft) {
  if (secondsLeft >= 100) return 300;
  if (secondsLeft > 50) return 200;
  if (secondsLeft > 0) return 100;
  return 0;
}
