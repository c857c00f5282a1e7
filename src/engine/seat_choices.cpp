/*
 * Picks the classic rule's discard from the seat's hand and its random source.
 */
#include "engine/seat_choices.h"

#include "rules/discard_choice.h"

int ClassicChoices::discardPosition(const Table& t, int seat) { return ChooseDiscard(t.Hand[static_cast<std::size_t>(seat & 3)], random_); }
