#pragma once
#include <QString>
#include <iosfwd>

// A headless player at a server's table: it joins the code (making the table, with that code,
// when there is none), plays by the classic or the strong rule from what its seat sees, and
// prints each settlement and the totals in the server's seat order, so that every bot at one
// table prints the same lines.
struct BotOptions {
  QString host;
  quint16 port = 8080;
  QString code;
  long hands = 1;
  bool strong = false;
  double waitSeconds = 3;  // a creating bot starts after this long without a new join
  int speed = 0;           // a created table's pace
  int answerSeconds = 0;   // a created table's time to answer; 0: the server's
  QString name = "bot";
  // A stalled server ends the bot as a closed connection does. Opening covers the TCP connection
  // and the WebSocket upgrade; joining, the server's answer to the seat's request.
  double openSeconds = 10;
  double joinSeconds = 10;
  // Silence at a running table; 0: three times the table's answer time and half a minute, since
  // the server sends at least every move and waits no longer than that time for any seat.
  double readSeconds = 0;
};

class SeatChoices;
class TableClient;

// The seat's answer to the server's latest ask, chosen by `rule` from what the seat sees.
void AnswerByRule(TableClient& client, SeatChoices& rule);

// Runs in the application's event loop; the exit status: 0 once the hands are played.
int RunTableBot(const BotOptions& options, std::ostream& out, std::ostream& err);
