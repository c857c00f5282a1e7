#include "game/link_game.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/game.h"
#include "core/numbers.h"
#include "core/wall.h"
#include "sidegames/link_geometry.h"
#include "game/side_shared.h"
#include "game/player_page.h"

namespace {
constexpr const char* kFindOther = "提示：查找另一张牌";
constexpr int kAllPairs = kLinkTiles / 2;
constexpr LinkCell kScanDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down

bool IsTileIndex(int i) { return i >= 0 && i < kLinkTiles; }

bool InRing(LinkCell c) { return c.column >= -1 && c.column <= kLinkColumns && c.row >= -1 && c.row <= kLinkRows; }

LinkCell Step(LinkCell c, LinkCell d) { return {c.column + d.column, c.row + d.row}; }

int Sign(int v) { return (v > 0) - (v < 0); }

bool Neighbours(LinkCell a, LinkCell b) {
  return (a.row == b.row && std::abs(a.column - b.column) == 1) ||
         (a.column == b.column && std::abs(a.row - b.row) == 1);
}

// The empty cells in a straight line from a tile, scan by scan; the tile's own cell is never listed.
int BuildReach(const LinkState& s, LinkCell from, std::span<LinkCell, 26> reach) {
  int count = 0;
  for (LinkCell d : kScanDirections) {
    for (LinkCell c = Step(from, d); InRing(c) && s.IsEmpty(c); c = Step(c, d)) reach[count++] = c;
  }
  return count;
}

// P and Q joined by one straight run of empty cells, both ends included.
bool Joins(const LinkState& s, LinkCell p, LinkCell q) {
  if (p == q) return true;
  if (p.column != q.column && p.row != q.row) return false;
  const LinkCell d{Sign(q.column - p.column), Sign(q.row - p.row)};
  for (LinkCell c = p;; c = Step(c, d)) {
    if (!s.IsEmpty(c)) return false;
    if (c == q) return true;
  }
}

void PlaceLine(Control& line, LinkPoint from, LinkPoint to) {
  line.X1 = from.x;
  line.Y1 = from.y;
  line.X2 = to.x;
  line.Y2 = to.y;
  line.Visible = true;
}

void ShowFrame(Game& g, LinkCell cell) {
  Form& f = g.form;
  const LinkPoint a = LinkCellCorner(cell.column, cell.row);
  const LinkPoint b = LinkCellCorner(cell.column + 1, cell.row + 1);
  PlaceLine(f.linkSelectionTop, a, {b.x, a.y});
  PlaceLine(f.linkSelectionLeft, a, {a.x, b.y});
  PlaceLine(f.linkSelectionBottom, {a.x, b.y}, b);
  PlaceLine(f.linkSelectionRight, {b.x, a.y}, b);
}

void HideFrame(Form& f) {
  for (Control* line : {&f.linkSelectionTop, &f.linkSelectionLeft, &f.linkSelectionBottom, &f.linkSelectionRight})
    line->Visible = false;
}

void HidePath(Form& f) {
  for (Control* line : {&f.linkPathLastLeg, &f.linkPathFirstLeg, &f.linkPathMiddleLeg}) line->Visible = false;
  f.linkPathTimer.Enabled = false;
}

LinkPoint Centre(LinkCell c) { return LinkCellCentre(c.column, c.row); }

void ShowPath(Game& g, LinkCell first, LinkCell second) {
  const LinkState& s = g.link;
  PlaceLine(g.form.linkPathLastLeg, Centre(second), Centre(s.TurnSecond));
  PlaceLine(g.form.linkPathFirstLeg, Centre(first), Centre(s.TurnFirst));
  PlaceLine(g.form.linkPathMiddleLeg, Centre(s.TurnFirst), Centre(s.TurnSecond));
}

std::string ClearedLine(int pairs) { return "已清除：" + FormatSignedNumber(pairs); }

void LayOutBoard(LinkState& s) {
  for (auto& column : s.LinkBoard) column.fill(kLinkEmpty);
  for (int i = 0; i < kLinkTiles; ++i) s.Board(LinkCellOf(i)) = s.LinkTiles[static_cast<std::size_t>(i)];
}

void Say(Game& g, const char* word) { g.form.linkMessage.Caption = word; }

bool GameOn(const Game& g) { return g.form.linkCountdownTimer.Enabled; }

// The tiles left change places among the cells they hold until a pair can be taken; a few
// tries always find one in play, and the board stays as dealt where none could.
void ReshuffleWhenStuck(Game& g) {
  LinkState& s = g.link;
  if (s.LinkPairsCleared >= kAllPairs || FindLinkPair(s).first >= 0) return;
  std::vector<int> held;
  for (int i = 0; i < kLinkTiles; ++i) {
    if (!s.IsEmpty(LinkCellOf(i))) held.push_back(i);
  }
  constexpr int kTries = 64;
  for (int attempt = 0; attempt < kTries && FindLinkPair(s).first < 0; ++attempt) {
    for (std::size_t k = held.size(); k > 1; --k) {
      const auto j = std::min(static_cast<std::size_t>(g.random.Next() * static_cast<float>(k)), k - 1);
      std::swap(s.Board(LinkCellOf(held[k - 1])), s.Board(LinkCellOf(held[j])));
    }
  }
  for (int i : held) g.form.linkTileImages[static_cast<std::size_t>(i)].Picture = SideGamePicture(s.Board(LinkCellOf(i)));
  Say(g, "没有能连的牌了，已重新洗牌");
}

void FirstPick(Game& g, int Index) {
  HidePath(g.form);
  Say(g, "");
  g.form.linkHintLine.Caption = kFindOther;
  g.link.LinkFirstPick = static_cast<std::int16_t>(Index);
  ShowFrame(g, LinkCellOf(Index));
}

void SecondPick(Game& g, int Index) {
  LinkState& s = g.link;
  Form& f = g.form;
  f.linkHintLine.Caption = kLinkChooseTile;
  HideFrame(f);
  const int first = s.LinkFirstPick;
  if (!IsTileIndex(first) || first == Index) return;
  TileCode& a = s.Board(LinkCellOf(first));
  TileCode& b = s.Board(LinkCellOf(Index));
  // Two cleared cells also "match"; only real tiles make a pair.
  if (a != b || a == kLinkEmpty) return Say(g, a == kLinkEmpty || b == kLinkEmpty ? "" : "这两张牌不一样");
  if (IsLine(s, first, Index) <= 0) return Say(g, "连不上：连线最多只能拐两个弯");
  ShowPath(g, LinkCellOf(first), LinkCellOf(Index));
  // The path shows how the pair went; over the emptied cells it would only be in the way.
  f.linkPathTimer.Start();
  ++s.LinkPairsCleared;
  f.linkClearedLabel.Caption = ClearedLine(s.LinkPairsCleared);
  f.linkTileImages[static_cast<std::size_t>(first)].Visible = false;
  f.linkTileImages[static_cast<std::size_t>(Index)].Visible = false;
  a = kLinkEmpty;
  b = kLinkEmpty;
  Say(g, "");
  ReshuffleWhenStuck(g);
}

int RewardFor(double countdown) {
  if (countdown >= 100) return 300;
  if (countdown > 50) return 200;
  if (countdown > 0) return 100;
  return 0;
}

// The clock never shows less than 0, whether a tick or a hint's cost takes it there; at 0 the game
// ends as when the clock runs out, and at every value the score line and the reward follow it.
void SetCountdown(Game& g, double seconds) {
  Form& f = g.form;
  const double v = std::max(0.0, seconds);
  f.linkCountdown.Caption = FormatSignedNumber(v);
  const int reward = RewardFor(v);
  const bool allCleared = g.link.LinkPairsCleared == kAllPairs;
  if (allCleared && reward > 0) {
    f.TotalScore(0).Caption = FormatPlainNumber(AddReward(g, reward));
    f.linkScoreLabel.Caption = "完成，本局您加" + std::to_string(reward) + "分";
    if (KeepBestLink(g.record, static_cast<long>(v))) KeepSideGameBest(g);
  } else {
    f.linkScoreLabel.Caption = "你的得分是：" + std::to_string(reward) + "分";
  }
  if (v <= 0 && !allCleared) {
    Say(g, "时间到！点“开始”再来一局");
    HidePath(f);
  }
  if (v <= 0 || allCleared) f.linkCountdownTimer.Enabled = false;
}
}  // namespace

void OnLinkStartButtonClicked(Game& g, int) {
  LinkState& s = g.link;
  Form& f = g.form;
  ShuffleTiles(s.LinkTiles, g.random);
  for (int i = 0; i < kLinkTiles; ++i) {
    Control& image = f.linkTileImages[static_cast<std::size_t>(i)];
    image.Picture = SideGamePicture(s.LinkTiles[static_cast<std::size_t>(i)]);
    image.Visible = true;
  }
  LayOutBoard(s);
  s.LinkPairsCleared = 0;
  f.linkCountdown.Caption = FormatSignedNumber(240);
  f.linkCountdownTimer.Start();
  f.linkHintLine.Caption = kLinkChooseTile;
  f.linkClearedLabel.Caption = ClearedLine(0);
  f.linkScoreLabel.Caption = "你的得分是：300分";
  HideFrame(f);
  HidePath(f);
  Say(g, "");
  ReshuffleWhenStuck(g);
}

void OnLinkTileClicked(Game& g, int Index) {
  if (!IsTileIndex(Index)) return;
  if (g.form.linkHintLine.Caption == kLinkChooseTile) {
    FirstPick(g, Index);
  } else {
    SecondPick(g, Index);
  }
}

int IsLine(LinkState& s, int x1, int x2) {
  if (!IsTileIndex(x1) || !IsTileIndex(x2)) return 0;
  const LinkCell first = LinkCellOf(x1);
  const LinkCell second = LinkCellOf(x2);
  if (Neighbours(first, second)) {
    s.TurnFirst = first;
    s.TurnSecond = second;
    return 2;
  }
  s.ReachFirstCount = BuildReach(s, first, s.ReachFirst);
  s.ReachSecondCount = BuildReach(s, second, s.ReachSecond);
  for (int i = 0; i < s.ReachFirstCount; ++i) {
    for (int j = 0; j < s.ReachSecondCount; ++j) {
      const LinkCell p = s.ReachFirst[static_cast<std::size_t>(i)];
      const LinkCell q = s.ReachSecond[static_cast<std::size_t>(j)];
      if (!Joins(s, p, q)) continue;
      s.TurnFirst = p;
      s.TurnSecond = q;
      return 2;
    }
  }
  return 0;
}

void OnLinkCountdownTick(Game& g) { SetCountdown(g, ParseLeadingNumber(g.form.linkCountdown.Caption) - 1); }

void OnLinkPathTick(Game& g) { HidePath(g.form); }

LinkPair FindLinkPair(LinkState& s) {
  for (int i = 0; i < kLinkTiles; ++i) {
    const TileCode& a = s.Board(LinkCellOf(i));
    if (a == kLinkEmpty) continue;
    for (int j = i + 1; j < kLinkTiles; ++j) {
      if (s.Board(LinkCellOf(j)) == a && IsLine(s, i, j) > 0) return {i, j};
    }
  }
  return {};
}

// The hint draws the pair's path as a cleared pair's is drawn, and costs seconds of the countdown.
void OnLinkHintClicked(Game& g, int) {
  if (!GameOn(g)) return;
  const LinkPair pair = FindLinkPair(g.link);
  if (pair.first < 0) return;
  // A hint stays until its pair is taken or a tile is picked, however long that takes.
  g.form.linkPathTimer.Enabled = false;
  ShowPath(g, LinkCellOf(pair.first), LinkCellOf(pair.second));
  Say(g, "提示：连线连着的两张（扣10秒）");
  SetCountdown(g, ParseLeadingNumber(g.form.linkCountdown.Caption) - kLinkHintSeconds);
}
