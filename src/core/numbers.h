#pragma once
#include <string>
#include <string_view>

// The classic number texts: a sign position (" 300", "-100", " 0") when written, and when read
// blanks skipped anywhere, an optional sign, digits with an optional point and exponent, stopping
// at the first other character; no number reads as 0.
std::string FormatSignedNumber(double v);
double ParseLeadingNumber(std::string_view text);
// Plain decimal without the leading blank ("8000", "-20").
std::string FormatPlainNumber(double v);
// Nearest whole number, halves to the even neighbour.
long long RoundHalfEven(double v);
