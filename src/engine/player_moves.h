#pragma once

struct Table;
struct TablePlay;

// The player's answers. Each acts only when the table waits for it and otherwise does nothing,
// so a click or key at any moment is safe.
// A hand tile (from 1): the discard on the player's turn, a pass while a claim is offered.
void PlayerPicksTile(TablePlay& p, int position);
void PlayerPongs(TablePlay& p);
void PlayerKongs(TablePlay& p);
void PlayerPasses(TablePlay& p);
// The hand is tested again: only a winning hand is settled, whatever was offered.
void PlayerWins(TablePlay& p);

// The player has answered: nothing is offered and no discard is due, or the hand is over.
bool PlayerHasAnswered(const Table& t);
// One answer by the computer seats' rules: every win, kong and pong taken (an own kong as the
// seat's choices weigh it), then the discard they choose.
void AnswerForPlayer(TablePlay& p);
