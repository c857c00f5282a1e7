#pragma once

struct TablePlay;

// A computer seat's kong on its own turn, with its replacement draw, win check and discard.
void DeclareOwnKong(TablePlay& p, int seat);
