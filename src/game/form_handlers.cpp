/*
 * Connects the form's controls and timers to the functions that serve them. BindFormHandlers goes
 * through five groups: window furniture, table, side games, other buttons and timers. Handlers
 * receive the Game when they are called, so binding needs nothing but the Form. The furniture gets
 * the same handlers that ChromeForm::Init gives it, so the two places must be changed together.
 */
#include "game/form_handlers.h"

#include <initializer_list>

#include "game/advice.h"
#include "game/announcement.h"
#include "game/chrome.h"
#include "game/controls.h"
#include "game/friends_table.h"
#include "game/hand_pace.h"
#include "game/hand_start.h"
#include "game/language_switch.h"
#include "game/link_game.h"
#include "game/member_pages.h"
#include "game/menu.h"
#include "game/opponent_strength.h"
#include "game/player_page.h"
#include "game/sound.h"
#include "game/puzzle_game.h"
#include "game/score_board.h"
#include "game/table_keys.h"
#include "game/zoom.h"
#include "sidegames/link_state.h"
#include "sidegames/puzzle_state.h"
#include "view/form.h"

// The panels lay the side games' boards out in the boards' own shapes.
static_assert(std::tuple_size_v<decltype(LinkForm::linkTileImages)> == kLinkTiles);
// The counts alone would not catch a board of the same size with other columns, where an index
// would mean a different row and column on screen than in the game.
static_assert(LinkForm::kBoardColumns == kLinkColumns);
// Cell indexes run from 0 up to kPuzzleExit, hence one cell more than that number.
static_assert(std::tuple_size_v<decltype(PuzzleForm::puzzleCells)> == kPuzzleExit + 1);
static_assert(PuzzleForm::kCellColumns == kPuzzleColumns);

namespace {
// Holds a reference, so Bind writes to the form's own control and not to a copy.
struct ClickBinding {
  Control& control;
  ClickHandler onClick;
};
struct TickBinding {
  Timer& timer;
  void (*onTick)(Game&);
};

// The two overloads are told apart by the list's entries: a Control with a handler taking an
// index, or a Timer with one taking only the Game. A control has a single onClick, so a second
// entry for it would replace the first.
void Bind(std::initializer_list<ClickBinding> clicks) {
  for (const ClickBinding& b : clicks) b.control.onClick = b.onClick;
}

void Bind(std::initializer_list<TickBinding> ticks) {
  for (const TickBinding& b : ticks) b.timer.onTick = b.onTick;
}

void BindChrome(Form& f) {
  f.titleStrip.onMouseDown = OnTitleMouseDown;
  // Same order as the handler tables in chrome.cpp; swapping two entries here would make one
  // button do another's work.
  Control* windowButtons[] = {&f.minimizeButton, &f.skinButton, &f.closeButton};
  for (int i = 0; i < 3; ++i) {
    windowButtons[i]->onClick = WindowButtonClick[i];
    windowButtons[i]->onMouseMove = OnWindowButtonMouseMove[i];
  }
  ControlArray<4>* bars[] = {&f.tableTabs, &f.settingsTabs, &f.linkMatchTabs, &f.puzzleTabs};
  // t picks the tab and the inner loop its four copies, so the link-match tab leads to
  // ChooseTab(g, 2) from the window and from each panel alike.
  for (int t = 0; t < 4; ++t) {
    for (Control& tab : *bars[t]) tab.onClick = TabClick[t];
  }
  f.opacityBar.onChange = OnOpacityChanged;
  f.speedBar.onChange = OnSpeedChanged;
}

void BindTable(Form& f) {
  // All hand tiles share one pair of handlers, which tell them apart by the index passed in: tile
  // 0 arrives as n = 0 and is hand position 1.
  for (Control& slot : f.handTiles) {
    slot.onClick = OnHandTileClicked;
    slot.onMouseMove = OnHandTileMouseMove;
  }
  Bind({{f.shuffleButton, OnShuffleButtonClicked},
        {f.dealButton, OnDealButtonClicked},
        {f.nextHandButton, OnNextHandButtonClicked},
        {f.pongButton, OnPongButtonClicked},
        {f.kongButton, OnKongButtonClicked},
        {f.passButton, OnPassButtonClicked},
        {f.winButton, OnWinButtonClicked}});
  ShowKeysInToolTips(f);
}

void BindSideGames(Form& f) {
  // Here too one handler serves a whole board, and the index passed with the click says which tile
  // or cell was meant.
  for (Control& tile : f.linkTileImages) tile.onClick = OnLinkTileClicked;
  for (Control& cell : f.puzzleCells) cell.onClick = OnPuzzleCellClicked;
  Bind({{f.linkStartButton, OnLinkStartButtonClicked}, {f.linkHintButton, OnLinkHintClicked}});
}

void BindButtons(Form& f) {
  f.tickerLabel.onClick = OnTickerClicked;
  f.memberNameBox.onChange = OnMemberNameEdited;
  // The help and about pages share one close handler, while the record and friends pages each have
  // their own.
  Bind({{f.signUpButton, OnSignUpButtonClicked},
        {f.pageSwitchButton, OnPageSwitchButtonClicked},
        {f.soundButton, OnSoundButtonClicked},
        {f.recordButton, OnRecordButtonClicked},
        {f.LanguageButton, LanguageButtonClick},
        {f.recordResetButton, OnRecordResetClicked},
        {f.recordResetYesButton, OnRecordResetYesClicked},
        {f.recordResetNoButton, OnRecordResetNoClicked},
        {f.recordCloseButton, OnRecordCloseClicked},
        {f.ZoomButton, ZoomButtonClick},
        {f.hintButton, OnHintButtonClicked},
        {f.strengthButton, OnStrengthButtonClicked},
        {f.friendsButton, OnFriendsButtonClicked},
        {f.friendsCreateButton, OnFriendsCreateClicked},
        {f.friendsJoinButton, OnFriendsJoinClicked},
        {f.friendsStartButton, OnFriendsStartClicked},
        {f.friendsLeaveButton, OnFriendsLeaveClicked},
        {f.friendsCloseButton, OnFriendsCloseClicked},
        {f.menuButton, OnMenuButtonClicked},
        {f.newGameItem, OnNewGameItemClicked},
        {f.helpItem, OnHelpItemClicked},
        {f.aboutItem, OnAboutItemClicked},
        {f.quitItem, OnQuitItemClicked},
        {f.newGameYesButton, OnNewGameYesClicked},
        {f.newGameNoButton, OnNewGameNoClicked},
        {f.helpCloseButton, OnPageCloseClicked},
        {f.aboutCloseButton, OnPageCloseClicked}});
}

void BindTimers(Form& f) {
  // This settles only what a tick does, not when a timer runs: hintTimer, for one, is started by
  // OnHintButtonClicked and switched off by OnHintSearchTick once the search ends or the position
  // has changed.
  Bind({{f.handRedrawTimer, OnHandRedrawTick},
        {f.discardGlideTimer, OnDiscardGlideTick},
        {f.paceTimer, OnPaceTimerTick},
        {f.scoreBoardTimer, OnScoreBoardTick},
        {f.pageCountdownTimer, OnPageCountdownTick},
        {f.tickerTimer, OnTickerScrollTick},
        {f.reportTimer, OnReportTick},
        {f.linkCountdownTimer, OnLinkCountdownTick},
        {f.linkPathTimer, OnLinkPathTick},
        {f.puzzleClockTimer, OnPuzzleClockTick},
        {f.hintTimer, OnHintSearchTick},
        {f.answerCountdownTimer, OnAnswerCountdownTick}});
}
}  // namespace

// The groups assign to separate controls and timers, so none overwrites another's handlers. A new
// control needs an entry in one of them, or a handler set where it is created, before it responds.
void BindFormHandlers(Form& f) {
  BindChrome(f);
  BindTable(f);
  BindSideGames(f);
  BindButtons(f);
  BindTimers(f);
}
