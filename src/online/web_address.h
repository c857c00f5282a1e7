#pragma once
#include <string_view>

// An absolute http or https address with a host, no user info and no blanks or control
// characters: the only kind the ticker hands to the desktop's browser.
bool IsWebAddress(std::string_view text);

// Hex digits, colons and dots with at least one colon: an IPv6 address as written between the
// brackets of an address.
bool IsIPv6Address(std::string_view host);
