#pragma once

struct TablePlay;

// After a kong's replacement draw, unless it ended the hand: every seat's win check, self-drawn
// wins first, then wins on the latest discard. The player's win is only offered.
void CheckWinsAfterKong(TablePlay& p);
