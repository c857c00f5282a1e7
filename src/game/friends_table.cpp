/*
 * Runs the window's side of a table kept by the server: the panel's buttons send requests through
 * the host, and the host's news comes back to change FriendsState and the form. A seat is first
 * connecting, then active; on joining, the window's own table and the state of its buttons are set
 * aside, and Leave restores them. Moves carry the number of the latest ask, and sending one alters
 * the local table so that it no longer counts as due.
 */
#include "game/friends_table.h"

#include <algorithm>
#include <charconv>

#include "core/numbers.h"
#include "core/utf8_prefix.h"
#include "game/announcement.h"
#include "game/game.h"
#include "game/hand_start.h"
#include "game/pause.h"
#include "view/view_ops.h"

namespace {
constexpr int kLongestName = 16;  // bytes
constexpr int kFewestAnswerSeconds = 5;
constexpr int kMostAnswerSeconds = 120;
constexpr std::uint32_t kNameInk = 0xFFFF00;
constexpr std::uint32_t kToActInk = 0xFF8000;

// A settled hand waits for the player only while the next-hand button is enabled. Clicking it
// disables it, which also ends the countdown.
bool WaitsForPlayer(const Game& g) {
  const HandPhase phase = g.table.Phase;
  return phase == HandPhase::ClaimOffer || phase == HandPhase::PlayerTurn ||
         (IsSettled(g.table) && g.form.nextHandButton.Enabled);
}

// The server's reasons in the window's words, `otherwise` for one it has none for; the server's
// own English is never shown.
std::string ReasonText(const std::string& reason, const char* otherwise) {
  static const std::pair<const char*, const char*> kTexts[] = {
      {"no such table", "没有这个桌号的牌桌。"},
      {"code in use", "这个桌号已经有人用了。"},
      {"the table is full", "牌桌已经坐满了。"},
      {"the table has started", "牌桌已经开始了。"},
      {"no seat for this token", "牌桌已经结束了。"},
      {"table closed", "牌桌已经结束了。"},
      {"seat taken back elsewhere", "你的座位已在别处入座。"},
  };
  for (const auto& [said, text] : kTexts) {
    if (reason == said) return text;
  }
  return otherwise;
}

void SetStatus(Game& g, std::string text) { g.form.friendsStatus.Caption = std::move(text); }

int AnswerSeconds(const std::string& typed) {
  // from_chars leaves this 20 in place when the text does not start with a number or the number
  // overflows. So "abc" gives 20, "45s" gives 45, "3" is raised to 5 and "500" is cut to 120.
  int seconds = 20;
  std::from_chars(typed.data(), typed.data() + typed.size(), seconds);
  return std::clamp(seconds, kFewestAnswerSeconds, kMostAnswerSeconds);
}

// The panel's buttons as the connection stands.
void ShowPanelButtons(Game& g) {
  const FriendsState& s = g.friends;
  Form& f = g.form;
  const bool free = !s.connecting && !s.active;
  f.friendsCreateButton.Enabled = free;
  f.friendsJoinButton.Enabled = free;
  f.friendsStartButton.Enabled = s.active && s.creator && !s.started;
  f.friendsLeaveButton.Enabled = s.connecting || s.active;
}

FriendsRequest RequestFrom(Game& g, bool create) {
  FriendsRequest r;
  r.name = Utf8Characters(g.form.friendsNameBox.Caption, kLongestSeatName);
  // An empty name box still gives the seat a name.
  if (r.name.empty()) r.name = "玩家";
  r.code = g.form.friendsCodeBox.Caption;
  r.create = create;
  r.strong = g.settings.strongOpponents;
  r.answerSeconds = AnswerSeconds(g.form.friendsWaitBox.Caption);
  // The creator's pace is the table's: everyone sees the moves as fast as the creator plays.
  r.speed = SpeedSetting(g);
  r.installId = g.InstallId;
  r.member = g.form.memberNumberBox.Caption;
  return r;
}

void Open(Game& g, bool create) {
  FriendsState& s = g.friends;
  // The window's own hand is played out first: the server's table takes its place on the felt.
  if (s.connecting || s.active || HandInPlay(g.table) || TablePaused(g)) return;
  // Only joining needs a code; a new table may be asked for with the box left empty.
  if (!create && g.form.friendsCodeBox.Caption.empty()) return SetStatus(g, "请填写好友给你的桌号。");
  // Set before friendsOpen, because OnFriendsJoined ignores a join that finds this flag down, even
  // one reported from inside the call.
  s.connecting = true;
  SetStatus(g, "正在连接服务器…");
  ShowPanelButtons(g);
  g.host.friendsOpen(g.settings.serverHost, g.settings.serverPort, RequestFrom(g, create));
}

void HideSeatNames(Form& f) {
  for (Control& name : f.seatNames) name.Visible = false;
  f.answerCountdown.Visible = false;
  // This timer also colours the seat names, so it runs for as long as they are in use and stops
  // with them.
  f.answerCountdownTimer.Enabled = false;
}

// The window's own table, as the player left it.
void ShowOwnTable(Game& g) {
  FriendsState& s = g.friends;
  Form& f = g.form;
  // The table goes back first, since the totals below are read from it.
  g.table = s.ownTable;
  ShowStartScreen(f);
  for (int seat = 0; seat < 4; ++seat) {
    f.TotalScore(seat).Caption = FormatPlainNumber(static_cast<double>(g.table.Totals[static_cast<std::size_t>(seat)]));
    f.HandScore(seat).Caption = "0";
  }
  // These are the states saved on joining, which turned all three buttons off.
  f.shuffleButton.Enabled = s.ownShuffleEnabled;
  f.dealButton.Enabled = s.ownDealEnabled;
  f.nextHandButton.Enabled = s.ownNextHandEnabled;
  for (Control* b : {&f.pongButton, &f.kongButton, &f.passButton, &f.winButton}) b->Enabled = false;
}

void Leave(Game& g, std::string status) {
  FriendsState& s = g.friends;
  // Read before the flags are cleared. An attempt that never joined has saved no table, so
  // restoring one then would overwrite the window's real table.
  const bool wasActive = s.active;
  g.host.friendsClose();
  s.connecting = s.active = s.creator = s.started = s.rejoining = false;
  s.answerDeadlineMs = -1;
  if (wasActive) ShowOwnTable(g);
  HideSeatNames(g.form);
  SetStatus(g, std::move(status));
  ShowPanelButtons(g);
}

// Sent once: the table's phase says a move is due, and a sent move is not due again until the
// server asks anew.
bool Send(Game& g, AnswerMove move, std::string_view tile = {}) {
  g.host.friendsAnswer(move, tile, g.friends.askSerial);
  // With the offers gone, a second press of the same button finds nothing due in SendFriendsMove.
  g.table.Offered = {};
  // In this phase SendFriendsTile sends nothing, so a double click cannot discard twice; the
  // server's next view replaces the phase. Ready is given between hands and leaves it alone.
  if (move != AnswerMove::Ready) g.table.Phase = HandPhase::SeatTurn;
  g.events.offerChanged(g.table);
  g.friends.answerDeadlineMs = -1;
  return true;
}
}  // namespace

void OnFriendsButtonClicked(Game& g, int) {
  Control& frame = g.form.friendsFrame;
  frame.Visible = !frame.Visible;
  // The member's name is filled in only on opening with an empty box, so a name already typed is
  // kept.
  if (frame.Visible && g.form.friendsNameBox.Caption.empty()) {
    g.form.friendsNameBox.Caption = Utf8Prefix(MemberName(g), kLongestName);
  }
  ShowPanelButtons(g);
}

void OnFriendsCreateClicked(Game& g, int) { Open(g, true); }
void OnFriendsJoinClicked(Game& g, int) { Open(g, false); }

void OnFriendsStartClicked(Game& g, int) {
  if (g.friends.active && g.friends.creator && !g.friends.started) g.host.friendsStart();
}

void OnFriendsLeaveClicked(Game& g, int) {
  if (g.friends.connecting || g.friends.active) Leave(g, "已离开好友的牌桌。");
}

void OnFriendsCloseClicked(Game& g, int) { g.form.friendsFrame.Visible = false; }

void OnFriendsJoined(Game& g, const std::string& code, bool creator) {
  FriendsState& s = g.friends;
  // A join while active is the held seat taken back. It must not reach the saving below: the
  // Game's table is now the server's, and saving it would lose the window's own.
  if (s.active) {
    s.rejoining = false;
    return SetStatus(g, "已回到牌桌。");
  }
  // A join that arrives after the player has given up is dropped.
  if (!s.connecting) return;
  Form& f = g.form;
  s.connecting = false;
  s.active = true;
  s.creator = creator;
  s.code = code;
  s.ownTable = g.table;
  s.ownShuffleEnabled = f.shuffleButton.Enabled;
  s.ownDealEnabled = f.dealButton.Enabled;
  s.ownNextHandEnabled = f.nextHandButton.Enabled;
  // Shuffling and dealing belong to the server here. The next-hand button comes back in
  // ShowFriendsHandSettled.
  f.shuffleButton.Enabled = f.dealButton.Enabled = f.nextHandButton.Enabled = false;
  f.friendsCodeBox.Caption = code;
  SetStatus(g, creator ? "桌已开好：把上面的桌号告诉好友。人到齐后点“开始”。" : "已入座，等开桌的人开始。");
  f.answerCountdownTimer.Start();
  ShowPanelButtons(g);
}

void OnFriendsSeats(Game& g, const std::array<std::string, 4>& names, const std::array<bool, 4>& people, bool started) {
  FriendsState& s = g.friends;
  if (!s.active) return;
  s.names = names;
  s.people = people;
  s.started = started;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    Control& label = g.form.seatNames[seat];
    // A seat without a person gets the computer's label, whatever name came with it.
    label.Caption = people[seat] ? SeatNameCaption(static_cast<int>(seat), names[seat]) : "电脑";
    label.Visible = true;
  }
  ShowPanelButtons(g);
}

void OnFriendsAsked(Game& g, int msLeft, std::uint32_t serial) {
  if (!g.friends.active) return;
  // The time left becomes a fixed moment on the host's clock, so late ticks do not stretch it:
  // 20000 ms left at 50000 gives 70000. A negative value means no ask is open.
  g.friends.answerDeadlineMs = msLeft < 0 ? -1 : g.host.elapsedMs() + msLeft;
  g.friends.askSerial = serial;
}

// A seat not taken back is gone with its table: the window goes back to its own.
void OnFriendsRefused(Game& g, const std::string& reason) {
  const FriendsState& s = g.friends;
  // ReasonText would speak of a wrong table number, which is no help to a player who was already
  // seated, so this case has its own words.
  if (s.rejoining && reason == "no such table") return Leave(g, "牌桌已经结束了。");
  std::string text = ReasonText(reason, "服务器拒绝了。");
  if (s.connecting || s.rejoining) return Leave(g, std::move(text));
  // A refusal at a table already joined only changes the status line; the seat is kept.
  SetStatus(g, std::move(text));
}

void OnFriendsClosed(Game& g, const std::string& reason) {
  // A close reported after Leave finds both flags down and changes nothing.
  if (!g.friends.connecting && !g.friends.active) return;
  Leave(g, ReasonText(reason, "和服务器的连接断了。"));
}

void OnFriendsConnectionLost(Game& g) {
  // The active flag stays set through the loss: the server's last table remains on the felt, and
  // the next join is taken as a return.
  if (!g.friends.active) return;
  g.friends.answerDeadlineMs = -1;
  g.friends.rejoining = true;
  SetStatus(g, "和服务器的连接断了，正在重新入座…");
  g.form.friendsFrame.Visible = true;
}

void OnAnswerCountdownTick(Game& g) {
  const FriendsState& s = g.friends;
  Form& f = g.form;
  for (std::size_t seat = 0; seat < 4; ++seat) {
    // Done before the early return below, so the colour follows the turn even when no countdown is
    // shown.
    f.seatNames[seat].style.color = g.table.SeatToAct == static_cast<int>(seat) ? kToActInk : kNameInk;
  }
  // The server may answer for the player, or move on, without a word to the countdown: it shows
  // only while the table still waits for this seat.
  const bool waiting = s.active && s.answerDeadlineMs >= 0 && WaitsForPlayer(g);
  f.answerCountdown.Visible = waiting;
  if (!waiting) return;
  const std::int64_t left = std::max<std::int64_t>(0, s.answerDeadlineMs - g.host.elapsedMs());
  // Seconds are rounded up, so 19001 ms shows 20 and 1 ms still shows 1; zero appears only when
  // the time is gone.
  f.answerCountdown.Caption = "还剩 " + std::to_string((left + 999) / 1000) + " 秒";
}

bool SendFriendsTile(Game& g, int position) {
  if (!g.friends.active) return false;
  const Table& t = g.table;
  // While a claim is offered, a click on any hand tile passes it.
  if (t.Phase == HandPhase::ClaimOffer) return Send(g, AnswerMove::Pass);
  const std::string_view hand = t.Hand[0];
  // Each tile takes two bytes of the hand, so position 3 is the two bytes from offset 4, and a
  // hand of 28 bytes accepts positions 1 to 14. Anything else is swallowed with true, so the
  // caller does not play it locally.
  if (t.Phase != HandPhase::PlayerTurn || position < 1 || 2 * position > static_cast<int>(hand.size())) return true;
  return Send(g, AnswerMove::Discard, hand.substr(static_cast<std::size_t>(2 * (position - 1)), 2));
}

bool SendFriendsMove(Game& g, AnswerMove move) {
  if (!g.friends.active) return false;
  const Offer& offered = g.table.Offered;
  // Pass is due when anything at all is offered. Ready has no offer for Send to clear, so
  // OnNextHandButtonClicked disables its button to stop a repeat.
  const bool due = (move == AnswerMove::Win && offered.win) || (move == AnswerMove::Kong && offered.kong) ||
                   (move == AnswerMove::Pong && offered.pong) || (move == AnswerMove::Pass && offered.any()) ||
                   (move == AnswerMove::Ready && IsSettled(g.table));
  if (due) Send(g, move);
  return true;
}

void ShowFriendsHandStarted(Game& g) {
  Form& f = g.form;
  g.friends.started = true;
  f.friendsFrame.Visible = false;
  // At a server table the next-hand click only sends Ready, so the old settlement is taken down
  // here.
  ClearSettlement(f);
  ShowPanelButtons(g);
}

void ShowFriendsHandSettled(Game& g) {
  // The countdown of the finished hand is dropped; a later ask can set a new one.
  g.friends.answerDeadlineMs = -1;
  // Its "next hand" tells the server this player is ready.
  g.form.nextHandButton.Enabled = true;
}
