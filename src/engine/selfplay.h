#pragma once
#include <cstdint>
#include <iosfwd>

// Plays hands headless with all four seats automated and no pauses, and prints a summary with
// hands per second and a checksum of the outcomes that one seed gives on every machine.
int RunSelfPlay(long hands, std::uint64_t seed, std::ostream& out);
