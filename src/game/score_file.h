#pragma once

class Game;

// Start-up: totals, opacity and member details from "majiang.ini" in the working folder.
// Leftovers of an interrupted save are removed first. A file that is there but cannot be read
// (or is no regular file) gives the starting totals, is reported once on stderr and is never
// saved over in this run.
void LoadScoreFile(Game& g);
// Replaces "majiang.ini" atomically; false (and the old file kept) when it cannot be written.
// closing: the close button's save, which writes an eleventh, empty line.
bool SaveScoreFile(Game& g, bool closing);
