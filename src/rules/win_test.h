#pragma once
#include <string_view>

// 1 when the sorted hand string splits the game's way into a pair and groups of three, else 0.
int HuPaiF(std::string_view Ps);
