#pragma once
#include <string>
#include <string_view>

// The text without control characters (C0, DEL and the UTF-8 forms of C1), so that text from
// outside can neither break a header line nor steer what shows it.
std::string WithoutControls(std::string_view utf8);
