#pragma once
#include <array>

// How an automated seat chooses: the classic rule, the strong rule, or (for the player's seat in
// self-play) the discard hint, claiming as the classic rule does.
enum class SeatPlay { Classic, Strong, Hint };
using SeatPlays = std::array<SeatPlay, 4>;
