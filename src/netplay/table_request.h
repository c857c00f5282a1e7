#pragma once
#include <QString>

#include "netplay/protocol.h"

// What the player asks of the server: a table of their own, or a seat at a friend's.
struct TableRequest {
  QString name;
  QString code;  // the table to join, or the code wanted for a new one
  bool create = false;
  bool strong = false;  // a new table's computer seats play the strong rule
  int answerSeconds = kDefaultAnswerSeconds;  // 0: the server's own choice
  int speed = -1;  // -1: the server's default, the desktop game's own pace
  QString installId, member;
  QString token;  // given at a join: set, the request takes that seat back
};

// A seat at a friend's table, and a seat taken back with the token its join gave.
TableRequest SeatRequest(const QString& name, const QString& code);
TableRequest SeatBackRequest(const QString& code, const QString& token);
