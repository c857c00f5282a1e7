#include "engine/selfplay.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "core/game.h"
#include "core/startup.h"
#include "engine/hand_start.h"
#include "scoring/settlement.h"

namespace {
// Nothing to show, hear or wait for: the hands run as fast as the rules go.
class HeadlessHost final : public Host {
 public:
  void wait(int, WaitDone) override {}
  bool quitting() const override { return false; }
  void requestQuit() override {}
  void playSound(std::string_view) override {}
  void socketClose() override {}
  void socketConnect(const std::string&, int) override {}
  void socketSend(std::string_view) override {}
  void openUrl(const std::string&) override {}
  void minimizeWindow() override {}
  bool isMinimized() const override { return false; }
  void startWindowMove() override {}
};

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

std::uint64_t Mix(std::uint64_t hash, long long value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFU;
    hash *= kFnvPrime;
  }
  return hash;
}

}  // namespace

SelfPlayResult PlaySelfPlay(long hands, std::uint64_t seed) {
  Pcg32Random random(seed);
  HeadlessHost host;
  Game g(random, host);
  g.autoPlay = true;
  g.QuadPatterns = MakeQuadPatterns();
  g.TileImagePath = MakeTileImagePaths();
  g.CurrentSeat = SeatFromDraw(random.Next());
  g.LastDiscard = "00";

  SelfPlayResult result;
  result.checksum = kFnvOffset;
  Command2_Click(g);
  for (long hand = 0; hand < hands; ++hand) {
    if (hand > 0) Command8_Click(g);
    Command3_Click(g);
    const std::array<int, 4> values = HandResultValues(g);
    for (std::size_t s = 0; s < 4; ++s) {
      result.totals[s] += 50LL * values[s];
      result.checksum = Mix(result.checksum, values[s]);
    }
    result.checksum = Mix(result.checksum, g.WallLeft);
  }
  result.hands = hands;
  result.stats = g.stats;
  return result;
}

int RunSelfPlay(long hands, std::uint64_t seed, std::ostream& out) {
  const auto start = std::chrono::steady_clock::now();
  const SelfPlayResult r = PlaySelfPlay(hands, seed);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const PlayStats& s = r.stats;
  char checksum[20];
  std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(r.checksum));
  out << "hands: " << r.hands << "\nseed: " << seed << "\nself-draws: " << s.selfDraws
      << "\ndiscard wins: " << s.discardWins << "\ndrawn hands: " << s.drawnHands
      << "\nsettlement totals: " << r.totals[0] << " " << r.totals[1] << " " << r.totals[2] << " " << r.totals[3]
      << "\ndraws: " << s.draws << "\nwin tests: " << s.winTests << "\npongs: " << s.pongs << "\nkongs: " << s.kongs
      << "\nhands per second: " << static_cast<long long>(elapsed.count() > 0 ? r.hands / elapsed.count() : 0)
      << "\nchecksum: " << checksum << "\n";
  return 0;
}
