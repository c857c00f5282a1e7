#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/host.h"

class Game;

// The panel of a table with friends.
void OnFriendsButtonClicked(Game& g, int index = -1);  // opens or closes it
void OnFriendsCreateClicked(Game& g, int index = -1);
void OnFriendsJoinClicked(Game& g, int index = -1);
void OnFriendsStartClicked(Game& g, int index = -1);  // the table's creator deals the first hand
void OnFriendsLeaveClicked(Game& g, int index = -1);  // back to the window's own table
void OnFriendsCloseClicked(Game& g, int index = -1);
void OnAnswerCountdownTick(Game& g);

// What the host hears from the server. Names and flags come bottom seat first.
void OnFriendsJoined(Game& g, const std::string& code, bool creator);
void OnFriendsSeats(Game& g, const std::array<std::string, 4>& names, const std::array<bool, 4>& people, bool started);
// The table waits for this seat's answer to the ask numbered `serial` for msLeft more; -1: it
// waits for none.
void OnFriendsAsked(Game& g, int msLeft, std::uint32_t serial = 0);
void OnFriendsRefused(Game& g, const std::string& reason);
void OnFriendsClosed(Game& g, const std::string& reason);
// The connection dropped; the host takes the held seat back when it can.
void OnFriendsConnectionLost(Game& g);

// The player's moves at a table on the server go there instead of to the window's table: true
// when the window shows one, whether or not the move was due.
bool SendFriendsTile(Game& g, int position);  // a hand tile (from 1)
bool SendFriendsMove(Game& g, AnswerMove move);

// Drawn by the table's events.
void ShowFriendsHandStarted(Game& g);
void ShowFriendsHandSettled(Game& g);
