#pragma once
#include <string>
#include <string_view>

class Game;

// Both side games draw their tiles from one folder of GIF pictures named by number.
inline std::string SideGamePicture(std::string_view name) { return "pic/" + std::string(name) + ".gif"; }

// Both side games add their rewards to the player's total; returns the new total.
double AddReward(Game& g, int reward);
