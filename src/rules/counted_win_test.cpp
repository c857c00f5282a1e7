#include "core/game.h"
#include "rules/win_test.h"

int CountedHuPaiF(Game& g, std::string_view Ps) {
  ++g.stats.winTests;
  return HuPaiF(Ps);
}
