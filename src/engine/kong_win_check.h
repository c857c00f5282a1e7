#pragma once
#include "engine/step.h"

struct TablePlay;

// After a kong's replacement draw by `maker`, unless it ended the hand: every seat's win check,
// self-drawn wins first, then wins on the latest discard. The computer seats' rules settle at
// once; a person is offered the win, the maker where it stands, anyone else in turn once the
// computer seats are done.
Step<> CheckWinsAfterKong(TablePlay& p, int maker);
