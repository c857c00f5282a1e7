#pragma once
#include <string>
#include <string_view>
#include <vector>

// The kinds that complete a sorted hand one tile short of a win (1, 4, 7, 10 or 13 tiles), in
// code order: exactly those with which the winning-hand test accepts the hand. Empty for a hand
// of any other size.
std::vector<std::string_view> WaitingTiles(std::string_view hand);

// The command line's answer for a typed hand: "waits: T1 T2 ..." or "waits: none"; false with
// a message in error for a hand that is not one.
bool WaitsLine(std::string_view typedHand, std::string& line, std::string& error);
