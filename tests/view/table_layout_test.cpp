// The table read as a player sees it: no piece may cover a piece of another kind, in any state of
// a hand, measured in the pixel boxes the shell draws.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/controls.h"
#include "game/hand_start.h"
#include "view/wall_layout.h"
#include "game/score_board.h"
#include "scoring/settlement.h"
#include "support/game_fixture.h"
#include "view/hand_view.h"
#include "view/meld_view.h"
#include "view/pixel_box.h"
#include "view/friends_form.h"
#include "view/view_ops.h"

namespace {
constexpr int kWindowWidth = 802;
constexpr int kWindowHeight = 601;

struct Piece {
  std::string kind;
  std::string label;
  PixelBox box;
};

// Pieces that belong together count as one kind: the title strip with what sits on it, and the
// four bars of the drawn-tile frame. Each label is a kind of its own, so two texts never cross.
std::string KindOf(const Control& c) {
  static const std::set<std::string> kTitleStrip = {"titleStrip", "menuButton", "minimizeButton", "skinButton",
                                                    "closeButton", "tickerLabel"};
  static const std::set<std::string> kDrawnTileFrame = {"drawMarkerLeft", "drawMarkerRight", "drawMarkerTop",
                                                        "drawMarkerBottom"};
  if (kTitleStrip.count(c.name) != 0) return "title strip";
  if (kDrawnTileFrame.count(c.name) != 0) return "drawn-tile frame";
  if (std::string(c.name) == "offerFrameBars") return "offer frame";
  if (c.kind == ControlKind::Label) return std::string(c.name) + "(" + std::to_string(c.index) + ")";
  return c.name;
}

// Covering on purpose: the settlement frame lies over the felt, the drawn-tile frame over the
// hand row it marks, the turn frame over its portrait.
bool MayOverlap(const std::string& a, const std::string& b) {
  static const std::set<std::pair<std::string, std::string>> kAllowed = {{"settlementFrame", "discardTiles"},
                                                                         {"settlementFrame", "wallTiles"},
                                                                         {"drawn-tile frame", "handTiles"},
                                                                         {"offer frame", "discardTiles"},
                                                                         {"turnFrames", "portraits"}};
  return kAllowed.count({a, b}) != 0 || kAllowed.count({b, a}) != 0;
}

// The hand row and its frame reach a little below the window's edge, and the ticker scrolls
// past both ends of the title strip.
bool MayLeaveTheWindow(const std::string& kind) {
  return kind == "handTiles" || kind == "drawn-tile frame" || kind == "title strip";
}

std::string Describe(const Piece& p) {
  std::ostringstream out;
  out << p.label << " [" << p.box.left << "," << p.box.top << " " << p.box.width << "x" << p.box.height << "]";
  return out.str();
}

class TableLayout : public GameFixture {
 protected:
  std::vector<Piece> ShownPieces() const {
    std::vector<Piece> pieces;
    for (const Control* c : game.form.controls()) {
      // Controls inside a panel or frame move with it; the window's own background is the felt.
      if (c->parent != nullptr || c == &game.form.windowControl || !ShownOnScreen(*c)) continue;
      std::string label = c->name;
      if (c->index >= 0) label += "(" + std::to_string(c->index) + ")";
      pieces.push_back({KindOf(*c), label, PixelBoxOf(*c)});
    }
    return pieces;
  }

  // Every overlap of two kinds and every piece outside the window, one line each.
  std::vector<std::string> Faults() const {
    const std::vector<Piece> pieces = ShownPieces();
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& p = pieces[i];
      const PixelBox& b = p.box;
      if (!MayLeaveTheWindow(p.kind) && (b.left < 0 || b.top < 0 || b.right() > kWindowWidth || b.bottom() > kWindowHeight)) {
        faults.push_back(Describe(p) + " leaves the window");
      }
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        const Piece& q = pieces[j];
        if (p.kind == q.kind || MayOverlap(p.kind, q.kind) || !b.Overlaps(q.box)) continue;
        faults.push_back(Describe(p) + " covers " + Describe(q));
      }
    }
    return faults;
  }

  void ExpectApart(const std::string& state) {
    const std::vector<std::string> faults = Faults();
    std::ostringstream out;
    for (const std::string& f : faults) out << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << state << ":" << out.str();
  }

  // A dealt hand from the starting seat's point of view; the turn loop stops before the first draw.
  void Deal(int startingSeat) {
    OnShuffleButtonClicked(game);
    game.table.CurrentSeat = (startingSeat + 3) % 4;
    host.requestQuit();
    OnDealButtonClicked(game);
  }

  void ShowKongs(int seat, int kongs) {
    static const char* kTiles[] = {"11", "23", "35", "57"};
    for (int n = 1; n <= kongs; ++n) {
      game.table.Melds[static_cast<std::size_t>(seat)].count = n;
      game.table.LastDiscard = kTiles[n - 1];
      ShowExposedKongMeld(game.form, game.table, seat);
    }
  }

  // The player holds the most tiles the melds leave, has just drawn the last and points at it.
  void ShowOwnRow(int kongs) {
    for (Control& slot : game.form.ownMeldTiles) slot.Visible = false;
    ShowKongs(0, kongs);
    game.table.Hand[0] = std::string(static_cast<std::size_t>(2 * (14 - 3 * kongs) - 2), '1') + "19";
    game.table.LastDrawn = "19";
    const int last = 13 - 3 * kongs;
    OnHandRedrawTick(game);
    OnHandTileMouseMove(game, last, 1, 1);
    OnScoreBoardTick(game);
  }

  void ShowComputerHands(int tiles) {
    for (int seat = 1; seat < 4; ++seat) game.table.Hand[static_cast<std::size_t>(seat)] = std::string(2 * static_cast<std::size_t>(tiles), '3');
    OnHandRedrawTick(game);
  }

  // Every seat holds four kongs, every discard place is taken, every claim button is offered.
  void FourKongsEverywhere(int startingSeat) {
    Deal(startingSeat);
    for (int seat = 1; seat < 4; ++seat) ShowKongs(seat, 4);
    for (int k = 0; k < 70; ++k) SetVisible(game.form.Discards(), k, true);
    for (Control* claim : {&game.form.pongButton, &game.form.kongButton, &game.form.passButton, &game.form.winButton}) {
      claim->Enabled = true;
    }
    ShowOwnRow(4);
    ShowComputerHands(2);
  }
};

TEST_F(TableLayout, StartScreenPiecesStandApart) {
  OnScoreBoardTick(game);
  ExpectApart("start screen");
}

TEST_F(TableLayout, FourKongsAtEverySeatStandApartFromEverythingElse) {
  for (int seat = 0; seat < 4; ++seat) {
    FourKongsEverywhere(seat);
    ExpectApart("starting seat " + std::to_string(seat));
  }
  for (int die = 1; die <= 6; ++die) {
    ComputeWallSlotPositions(game.WallSlotPos);
    LayOutWallPictures(game.form, game.WallSlotPos, die);
    ExpectApart("wall broken at die " + std::to_string(die));
  }
  // The back strips are cut to every length a seat can hold, whatever its melds.
  for (int tiles = 1; tiles <= 14; ++tiles) {
    ShowComputerHands(tiles);
    ExpectApart(std::to_string(tiles) + " tiles behind each strip");
  }
  for (int kongs = 0; kongs <= 4; ++kongs) {
    ShowOwnRow(kongs);
    ExpectApart(std::to_string(kongs) + " kongs in the player's row");
  }
  SetOffer(game, HandPhase::PlayerTurn);
  for (int seat = 0; seat < 4; ++seat) {
    game.table.SeatToAct = seat;
    OnScoreBoardTick(game);
    ExpectApart("seat " + std::to_string(seat) + " to act");
  }
}

// The hint button stood on the player's starting-seat marker whenever the player had to discard.
TEST_F(TableLayout, PlayersAidsStandApartFromTheStartingSeatMarker) {
  Deal(0);
  ASSERT_TRUE(game.form.startingSeatMarker.Visible);
  game.table.Hand[0] = "1112131415161718193132333435";
  game.table.LastDrawn = "35";
  game.table.LastDrawer = 0;
  SetOffer(game, HandPhase::PlayerTurn);
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  OnScoreBoardTick(game);
  ASSERT_TRUE(game.form.hintButton.Visible);
  ExpectApart("the player to discard");
  game.table.Hand[0] = "11121314151617181931323334";
  game.table.DiscardCount = 20;
  SetVisible(game.form.Discards(), 19, true);
  SetOffer(game, HandPhase::ClaimOffer);
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  OnScoreBoardTick(game);
  ASSERT_TRUE(game.form.offerFrameBars[0].Visible);
  ExpectApart("a discard on offer");
}

TEST_F(TableLayout, SettlementWithFullRevealedHandsStandsApart) {
  FourKongsEverywhere(1);
  ShowComputerHands(14);
  SettleHand(game.play, {});
  OnScoreBoardTick(game);
  ExpectApart("settlement");
}
// At a friends' table the longest names, in the widest characters, stand clear of the melds,
// the hands, the walls and the dealer's mark at whichever seat deals.
TEST_F(TableLayout, FriendsNamesAtTheSeatsStandApart) {
  for (const char* name : {"国国国国国国国国国国", "WWWWWWWWWW"}) {
    for (int seat = 0; seat < 4; ++seat) {
      FourKongsEverywhere(seat);
      for (int at = 0; at < 4; ++at) {
        Control& label = game.form.seatNames[static_cast<std::size_t>(at)];
        label.Caption = SeatNameCaption(at, name);
        label.Visible = true;
      }
      ExpectApart(std::string(name) + ", seat " + std::to_string(seat) + " deals");
    }
  }
}
}  // namespace
