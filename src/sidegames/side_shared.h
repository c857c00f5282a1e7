#pragma once
#include <string>
#include <string_view>

class Game;

// Both side games draw their tiles from one folder of GIF pictures named by number.
inline std::string SideGamePicture(std::string_view name) { return "pic/" + std::string(name) + ".gif"; }

// The human player's total lives in its score caption; both side games add their rewards to it.
double HumanTotal(const Game& g);
