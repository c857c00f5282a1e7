#pragma once
#include <string>
#include <string_view>

// Both side games draw their tiles from one folder of GIF pictures named by number.
inline std::string SideGamePicture(std::string_view name) { return "pic/" + std::string(name) + ".gif"; }
