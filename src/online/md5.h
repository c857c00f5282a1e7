#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The MD5 digest of bytes (RFC 1321), by nettle, linked statically: nothing more to load at start.
std::array<std::uint8_t, 16> Md5(std::string_view bytes);
