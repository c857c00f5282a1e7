#pragma once
#include "engine/question.h"

class Game;

// The window's hand, stepped from its event loop: each paced pause is a single-shot timer, and
// the player's answer moves the hand on from the click or key that gives it.
void PlayDealtHand(Game& g);
// The player's answer to what the table asks now; anything else does nothing.
void AnswerAtWindow(Game& g, const Answer& a);
// Arms the pace timer when the hand has stopped at a pause.
void PaceHand(Game& g);
// The pause between two moves is over; a table paused meanwhile holds the timer until resumed.
void OnPaceTimerTick(Game& g);
// What the table asks the player now, or none.
const Question* PlayerQuestion(const Game& g);
