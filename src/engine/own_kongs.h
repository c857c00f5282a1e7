#pragma once
#include "engine/step.h"

struct TablePlay;

// A computer seat's kong on its own turn, with its replacement draw, win check and discard.
Step<> DeclareOwnKong(TablePlay& p, int seat);
