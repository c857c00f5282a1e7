#pragma once
#include <string>
#include <string_view>

class Game;

// The human player's total from the score board as a plain number ("8000", "-20").
std::string PlainTotal(const Game& g);
// The member's name as the player gave it: empty while the box holds the report's stand-in for
// a name never given.
std::string_view MemberName(const Game& g);
// The stand-in goes as the player types into it: only what was typed stays.
void OnMemberNameEdited(Game& g);
void OnReportTick(Game& g);       // connect and report
void OnReportConnected(Game& g);  // connection made: send the report
// bytes: the reply as far as it has come on this connection.
void OnReportReplyArrived(Game& g, std::string_view bytes);
void OnTickerScrollTick(Game& g);          // ticker scroll
void OnTickerClicked(Game& g, int index);  // open the address after "点击"
