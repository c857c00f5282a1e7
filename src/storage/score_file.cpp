/*
 * Stores no scores: loading leaves the game untouched and saving always answers false.
 */
#include "storage/score_file.h"

#include "core/game.h"

void LoadScoreFile(Game&) {}
bool SaveScoreFile(Game&, bool) { return false; }
