// The winning-hand test against the steps written out word for word, on any string: byte 0 says
// how to read the rest (as it stands, as tile codes, or as tile codes sorted the game's way).
// On tile codes a hand the test accepts must really split into a pair and groups, and the
// shortcut that skips a discard far from every tile may skip only hands that do not win.
#include <algorithm>
#include <string>

#include "core/sort.h"
#include "fuzz_targets.h"
#include "rules/win_oracles.h"
#include "rules/win_test.h"
#include "text_checks.h"

namespace {
enum class Reading { AsItStands, TileCodes, SortedTileCodes };

// One byte, one of the 27 tile codes.
std::string TileCodes(std::string_view bytes) {
  std::string hand;
  for (const char b : bytes) {
    const int kind = static_cast<unsigned char>(b) % 27;
    hand += static_cast<char>('1' + 2 * (kind / 9));
    hand += static_cast<char>('1' + kind % 9);
  }
  return hand;
}

void CheckSkipShortcut(const std::string& codes) {
  constexpr std::size_t kThirteenTiles = 26;
  if (codes.size() < 2 || codes.size() - 2 > kThirteenTiles) return;
  const std::string_view hand = std::string_view(codes).substr(0, codes.size() - 2);
  const std::string_view tile = std::string_view(codes).substr(codes.size() - 2);
  if (MayCompleteWith(hand, tile)) return;
  const std::string sorted(WithTileSorted(SortTiles(hand), tile).view());
  FuzzCheck(IsWinningHand(sorted) == 0, "a skipped discard never completes the hand", sorted);
}
}  // namespace

int FuzzWinTest(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto reading = static_cast<Reading>(data[0] % 3);
  const std::string_view rest = AsText(data + 1, size - 1);
  std::string hand(rest);
  if (reading != Reading::AsItStands) hand = TileCodes(rest);
  if (reading == Reading::SortedTileCodes && hand.size() <= 28) hand = std::string(SortTiles(hand).view());
  const int verdict = IsWinningHand(hand);
  FuzzCheck(verdict == LiteralIsWinningHand(hand), "the test gives the verdict of the literal steps", hand);
  if (reading == Reading::AsItStands) return 0;
  FuzzCheck(verdict == 0 || ExactSplit(hand) == 1, "an accepted hand splits into a pair and groups", hand);
  CheckSkipShortcut(hand);
  return 0;
}
