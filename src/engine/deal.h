#pragma once

class Random;
struct Table;

// Deals the shuffled wall to the next starting seat and breaks the wall open with a die; the
// hand then waits for the turn loop.
void DealHand(Table& t, Random& random);
// Clears the settled hand, picks the seat that starts the next one and shuffles a fresh wall.
void PrepareNextHand(Table& t, Random& random);
