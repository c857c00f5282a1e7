#pragma once
#include <string_view>

#include "core/inline_string.h"
#include "core/table.h"
#include "core/tiles.h"
#include "view/animation_state.h"

class Form;

// The sound of a discarded tile: its name.
InlineString<16> DiscardSound(std::string_view code);
// The latest discard glides from its seat to its place, one step a tick.

// False for a code that is no tile: nothing is shown.
bool ShowDiscard(Form& form, AnimationState& anim, const Table& t, const TileImagePathTable& pictures);
// False once the glide has ended.
bool StepDiscardGlide(Form& form, AnimationState& anim);
// Ends a running glide with the picture on its own place in the grid.
void FinishGlide(Form& form, AnimationState& anim);
// Every discard of the hand at its place at once, as for a table taken up again mid-hand.
void ShowAllDiscards(Form& form, const Table& t, const TileImagePathTable& pictures);
