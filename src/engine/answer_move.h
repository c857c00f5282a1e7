#pragma once
#include <array>
#include <cstddef>

// What a player answers at a table on the server, as the protocol names it.
enum class AnswerMove { Discard, Pong, Kong, Win, Pass, Ready };

inline constexpr std::array<const char*, 6> kAnswerMoveNames = {"discard", "pong", "kong", "win", "pass", "ready"};
inline const char* MoveName(AnswerMove move) { return kAnswerMoveNames[static_cast<std::size_t>(move)]; }
