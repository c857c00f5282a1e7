#pragma once

class Game;

// Hand view refresh: the human hand, the three back strips and the wall picture of the last draw.
void Timer1_Timer(Game& g);
void MoPaiShuV(Game& g);
