#pragma once

class Game;

void LoadScoreFile(Game& g);
// closing: the close button's save, which writes an eleventh, empty line.
bool SaveScoreFile(Game& g, bool closing);
