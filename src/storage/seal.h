#pragma once
#include <array>
#include <string>
#include <string_view>

class Random;

using SealAddends = std::array<long, 5>;

// The 42-character sealed line of fen: six right-aligned 7-character number fields built from
// three fresh random numbers, so the same total seals differently at every save.
std::string SealScore(long long fen, const SealAddends& addends, Random& random);
// The number sealed in s, or 8000 when the fields do not agree or a, b, c or the number is not
// above 0.
long long UnsealScore(std::string_view s, const SealAddends& addends);
