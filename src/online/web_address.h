#pragma once
#include <string_view>

// An absolute http or https address with a host, no user info and no blanks or control
// characters: the only kind the ticker hands to the desktop's browser.
bool IsWebAddress(std::string_view text);
