#pragma once

struct TablePlay;

// Plays one hand from the first draw to the settlement and its last pause.
void PlayHand(TablePlay& p);
// The rest of a hand from the claims on the latest discard on.
void PlayHandAfterDiscard(TablePlay& p);
