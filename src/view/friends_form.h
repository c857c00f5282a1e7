#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "view/control.h"
#include "view/form_registry.h"

// A table with friends on the game's server: the button that opens its panel, the panel that
// creates or joins a table by its code, the names at the seats and the countdown of an answer.
struct FriendsForm {
  Control friendsButton;
  Control friendsFrame;
  Control friendsNameCaption, friendsNameBox;
  Control friendsCodeCaption, friendsCodeBox;
  Control friendsWaitCaption, friendsWaitBox;  // seconds a player has to answer
  Control friendsStatus;                       // plain text: the server's words are never markup
  Control friendsCreateButton, friendsJoinButton, friendsStartButton, friendsLeaveButton, friendsCloseButton;
  ControlArray<4> seatNames;  // bottom, right, top, left
  Control answerCountdown;    // whole seconds left to answer
  Timer answerCountdownTimer;

  void Init(FormRegistry& r);
};

// A seat shows at most this many characters of a name; the server may send longer ones.
inline constexpr std::size_t kLongestSeatName = 8;
// The name as the seat's label shows it: its first characters, on two lines at a side seat.
std::string SeatNameCaption(int seat, std::string_view name);
