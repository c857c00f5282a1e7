#include "game/link_game.h"

#include <algorithm>
#include <string>

#include "core/numbers.h"
#include "game/game.h"
#include "game/player_page.h"
#include "game/side_shared.h"
#include "sidegames/link_board.h"
#include "view/link_geometry.h"
#include "sidegames/link_path.h"
#include "sidegames/link_reward.h"

namespace {
constexpr const char* kFindOther = "提示：查找另一张牌";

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

void Say(Game& g, const char* word) { g.form.linkMessage.Caption = word; }

bool GameOn(const Game& g) { return g.form.linkCountdownTimer.Enabled; }

// The tiles left change places among the cells they hold when no pair can be taken.
void ReshuffleOnScreenWhenStuck(Game& g) {
  if (!ReshuffleWhenStuck(g.link, g.random)) return;
  for (int i = 0; i < kLinkTiles; ++i) {
    const TileCode& code = g.link.Board(LinkCellOf(i));
    if (code != kLinkEmpty) g.form.linkTileImages[static_cast<std::size_t>(i)].Picture = SideGamePicture(code);
  }
  Say(g, "没有能连的牌了，已重新洗牌");
}

void FirstPick(Game& g, int Index) {
  HidePath(g.form);
  Say(g, "");
  g.form.linkHintLine.Caption = kFindOther;
  g.link.LinkFirstPick = static_cast<std::int16_t>(Index);
  ShowFrame(g, LinkCellOf(Index));
}

const char* RefusalWord(LinkPairVerdict verdict) {
  return verdict == LinkPairVerdict::Different ? "这两张牌不一样"
         : verdict == LinkPairVerdict::NoPath  ? "连不上：连线最多只能拐两个弯"
                                               : "";
}

void SecondPick(Game& g, int Index) {
  LinkState& s = g.link;
  Form& f = g.form;
  f.linkHintLine.Caption = kLinkChooseTile;
  HideFrame(f);
  const int first = s.LinkFirstPick;
  const LinkPairVerdict verdict = TakeLinkPair(s, first, Index);
  if (verdict == LinkPairVerdict::NoPair) return;
  if (verdict != LinkPairVerdict::Taken) return Say(g, RefusalWord(verdict));
  ShowPath(g, LinkCellOf(first), LinkCellOf(Index));
  // The path shows how the pair went; over the emptied cells it would only be in the way.
  f.linkPathTimer.Start();
  f.linkClearedLabel.Caption = ClearedLine(s.LinkPairsCleared);
  f.linkTileImages[static_cast<std::size_t>(first)].Visible = false;
  f.linkTileImages[static_cast<std::size_t>(Index)].Visible = false;
  Say(g, "");
  ReshuffleOnScreenWhenStuck(g);
}

// The clock never shows less than 0, whether a tick or a hint's cost takes it there; at 0 the game
// ends as when the clock runs out, and at every value the score line and the reward follow it.
void SetCountdown(Game& g, double seconds) {
  Form& f = g.form;
  const double v = std::max(0.0, seconds);
  f.linkCountdown.Caption = FormatSignedNumber(v);
  const int reward = LinkReward(v);
  const bool allCleared = g.link.LinkPairsCleared == kLinkPairs;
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
  DealLinkBoard(s, g.random);
  for (int i = 0; i < kLinkTiles; ++i) {
    Control& image = f.linkTileImages[static_cast<std::size_t>(i)];
    image.Picture = SideGamePicture(s.LinkTiles[static_cast<std::size_t>(i)]);
    image.Visible = true;
  }
  f.linkCountdown.Caption = FormatSignedNumber(240);
  f.linkCountdownTimer.Start();
  f.linkHintLine.Caption = kLinkChooseTile;
  f.linkClearedLabel.Caption = ClearedLine(0);
  f.linkScoreLabel.Caption = "你的得分是：300分";
  HideFrame(f);
  HidePath(f);
  Say(g, "");
  ReshuffleOnScreenWhenStuck(g);
}

void OnLinkTileClicked(Game& g, int Index) {
  if (!IsLinkTileIndex(Index)) return;
  if (g.form.linkHintLine.Caption == kLinkChooseTile) {
    FirstPick(g, Index);
  } else {
    SecondPick(g, Index);
  }
}

void OnLinkCountdownTick(Game& g) { SetCountdown(g, ParseLeadingNumber(g.form.linkCountdown.Caption) - 1); }

void OnLinkPathTick(Game& g) { HidePath(g.form); }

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
