#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The MD5 digest of bytes (RFC 1321). Kept here rather than taken from a crypto library, which
// the program would load and set up at every start for this one digest of the machine's name.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);
