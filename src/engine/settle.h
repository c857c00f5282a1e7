#pragma once
#include "core/table.h"

struct TablePlay;

// Ends the hand once: the settlement moves the totals, the offers end and nothing acts on the
// hand any more.
void SettleHand(TablePlay& p, const Settlement& values);
void SettleSelfDraw(TablePlay& p, int winner);
void SettleDiscardWin(TablePlay& p, int winner, int discarder);
void SettleDrawnHand(TablePlay& p);
