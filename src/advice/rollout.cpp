#include "advice/rollout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "advice/strong_rule.h"
#include "advice/tile_efficiency.h"
#include "core/random.h"
#include "core/tiles.h"
#include "engine/claim_order.h"
#include "rules/discard_choice.h"
#include "rules/win_test.h"

namespace {
constexpr int kSeats = 4;

// False for counts that split into no pair and groups at all, which the winning-hand test never
// accepts: a suit whose tiles do not come to a multiple of three (one suit may be two over, for
// the pair), or a lone tile with no other within two ranks.
bool MaySplit(const TileCounts& hand) {
  int pairSuits = 0;
  for (int suit = 0; suit < 3; ++suit) {
    int tiles = 0;
    for (int rank = 0; rank < 9; ++rank) {
      const int k = 9 * suit + rank;
      const int n = hand[static_cast<std::size_t>(k)];
      tiles += n;
      if (n != 1) continue;
      const auto near = [&](int r) { return r >= 0 && r < 9 && hand[static_cast<std::size_t>(9 * suit + r)] > 0; };
      if (!near(rank - 2) && !near(rank - 1) && !near(rank + 1) && !near(rank + 2)) return false;
    }
    if (tiles % 3 == 1) return false;
    pairSuits += tiles % 3 == 2 ? 1 : 0;
  }
  return pairSuits == 1;
}

// One simulated hand; scores use the game's rule (settlement.h): a self-draw gives the winner
// 6 + 3K and takes 2 + K from each other seat, a win on a discard moves 1 + K. The viewing seat
// goes on by the strong rule, with what it has seen; the others play the classic rule.
class Playout {
 public:
  Playout(const SeatView& view, std::uint64_t seed) : me_(view.seat), random_(seed), kongs_(view.kongs), melded_(view.melded) {
    hands_[static_cast<std::size_t>(me_)] = CountTiles(view.hand);
    for (std::size_t k = 0; k < shown_.size(); ++k) {
      shown_[k] = static_cast<std::uint8_t>(std::max(0, 4 - view.unseen[k] - hands_[static_cast<std::size_t>(me_)][k]));
    }
    for (std::size_t k = 0; k < view.unseen.size(); ++k) {
      for (int c = 0; c < view.unseen[k]; ++c) wall_.push_back(static_cast<std::uint8_t>(k));
    }
    // Fisher-Yates with the game's own generator, so one seed deals alike everywhere.
    for (std::size_t i = wall_.size(); i > 1; --i) std::swap(wall_[i - 1], wall_[random_.NextU32() % i]);
    for (int s = 0; s < kSeats; ++s) {
      if (s == me_) continue;
      for (int c = 0; c < view.held[static_cast<std::size_t>(s)] && !wall_.empty(); ++c) {
        ++hands_[static_cast<std::size_t>(s)][wall_.back()];
        wall_.pop_back();
      }
    }
  }

  int Run(int discardKind) {
    --hands_[static_cast<std::size_t>(me_)][static_cast<std::size_t>(discardKind)];
    Show(discardKind, 1);
    int seat = AfterDiscard(me_, discardKind);
    while (seat >= 0) seat = Turn(seat);
    return result_;
  }

 private:
  TileCounts& Hand(int s) { return hands_[static_cast<std::size_t>(s)]; }
  void Show(int kind, int copies) { shown_[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(shown_[static_cast<std::size_t>(kind)] + copies); }
  // The copies the viewing seat cannot see: not in its hand, the discards or the melds.
  TileCounts MyUnseen() {
    TileCounts unseen{};
    for (std::size_t k = 0; k < unseen.size(); ++k) unseen[k] = static_cast<std::uint8_t>(std::max(0, 4 - shown_[k] - Hand(me_)[k]));
    return unseen;
  }
  int Kongs(int s) const { return kongs_[static_cast<std::size_t>(s)]; }

  bool Complete(int s) { return MaySplit(Hand(s)) && IsWinningHand(HandOf(Hand(s))) > 0; }
  bool WinsWith(int s, int kind) {
    if (!MayJoin(Hand(s), kind)) return false;
    ++Hand(s)[static_cast<std::size_t>(kind)];
    const bool wins = Complete(s);
    --Hand(s)[static_cast<std::size_t>(kind)];
    return wins;
  }

  void SelfDraw(int winner) {
    const int k = Kongs(winner);
    result_ = winner == me_ ? 6 + 3 * k : -(2 + k);
  }
  void DiscardWin(int winner, int discarder) {
    const int k = Kongs(winner);
    result_ = winner == me_ ? 1 + k : discarder == me_ ? -(1 + k) : 0;
  }

  // Draws into the seat's hand; false when the wall is empty.
  bool Draw(int s) {
    if (wall_.empty()) return false;
    lastDrawn_ = wall_.back();
    ++Hand(s)[lastDrawn_];
    wall_.pop_back();
    return true;
  }

  int Discard(int s) {
    int kind = 0;
    if (s == me_) {
      kind = StrongDiscard(Hand(s), MyUnseen());
    } else {
      const HandString hand = HandOf(Hand(s));
      kind = KindIndex(TileAt(hand, ChooseDiscard(hand, random_)));
    }
    --Hand(s)[static_cast<std::size_t>(kind)];
    Show(kind, 1);
    return kind;
  }

  // A kong's replacement draw; false once it ended the hand.
  bool Replace(int s) {
    ++kongs_[static_cast<std::size_t>(s)];
    if (!Draw(s)) return false;
    if (Complete(s)) {
      SelfDraw(s);
      return false;
    }
    return true;
  }

  // The seat's own kong after a draw: four held, or the drawn tile matching a meld.
  bool OwnKong(int s) {
    TileCounts& hand = Hand(s);
    for (std::size_t k = 0; k < hand.size(); ++k) {
      if (hand[k] != 4) continue;
      if (s == me_ && !StrongTakesOwnKong(hand, static_cast<int>(k), MyUnseen())) return true;
      hand[k] = 0;
      Show(static_cast<int>(k), 4);
      melded_[static_cast<std::size_t>(s)] |= 1U << k;
      return Replace(s);
    }
    if ((melded_[static_cast<std::size_t>(s)] >> lastDrawn_ & 1U) != 0 && hand[lastDrawn_] > 0) {
      if (s == me_ && !StrongTakesOwnKong(hand, lastDrawn_, MyUnseen())) return true;
      --hand[lastDrawn_];
      Show(lastDrawn_, 1);
      return Replace(s);
    }
    return true;
  }

  // Next seat to draw, or -1 once the hand is over.
  int Turn(int s) {
    if (!Draw(s)) return -1;
    if (Complete(s)) {
      SelfDraw(s);
      return -1;
    }
    if (!OwnKong(s)) return -1;
    return AfterDiscard(s, Discard(s));
  }

  // The claims on a discard and on every claimant's discard after it, in table order.
  int AfterDiscard(int discarder, int kind) {
    for (;;) {
      const int claimant = Claim(discarder, kind);
      if (claimant == -2) return -1;
      if (claimant < 0) return (discarder + 1) % kSeats;
      discarder = claimant;
      kind = lastDiscard_;
    }
  }

  // The seat that claimed and discarded, -1 for no claim, -2 when the hand ended.
  int Claim(int discarder, int kind) {
    const auto k = static_cast<std::size_t>(kind);
    for (const ClaimStagePlan& plan : ClaimOrderFor(discarder).stages) {
      for (const ClaimAsk& ask : plan.asks) {
        const int s = ask.seat;
        if (s < 0 || s == discarder) continue;
        TileCounts& hand = Hand(s);
        switch (plan.stage) {
          case ClaimStage::Win:
            if (!WinsWith(s, kind)) continue;
            if (s == me_ && !StrongTakesDiscardWin(hand, MyUnseen(), static_cast<int>(wall_.size()), Kongs(s))) continue;
            DiscardWin(s, discarder);
            return -2;
          case ClaimStage::Kong:
            if (hand[k] < 3 || (s == me_ && !StrongTakesKong(hand, kind, MyUnseen()))) continue;
            hand[k] = 0;
            Show(kind, 3);
            melded_[static_cast<std::size_t>(s)] |= 1U << kind;
            if (!Replace(s)) return -2;
            break;
          case ClaimStage::Pong:
            if (hand[k] < 2 || (s == me_ && !StrongTakesPong(hand, kind, MyUnseen()))) continue;
            hand[k] = static_cast<std::uint8_t>(hand[k] - 2);
            Show(kind, 2);
            melded_[static_cast<std::size_t>(s)] |= 1U << kind;
            break;
        }
        lastDiscard_ = Discard(s);
        return s;
      }
    }
    return -1;
  }

  int me_;
  Pcg32Random random_;
  std::array<int, 4> kongs_;
  std::array<std::uint32_t, 4> melded_;
  std::array<TileCounts, kSeats> hands_{};
  TileCounts shown_{};  // copies in the discards and melds
  std::vector<std::uint8_t> wall_;
  std::uint8_t lastDrawn_ = 0;
  int lastDiscard_ = 0;
  int result_ = 0;
};
}  // namespace

int PlayOut(const SeatView& view, int discardKind, std::uint64_t seed) {
  if (discardKind < 0 || discardKind >= 27 || CountTiles(view.hand)[static_cast<std::size_t>(discardKind)] == 0) return 0;
  return Playout(view, seed).Run(discardKind);
}
