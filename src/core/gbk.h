#pragma once
#include <string>
#include <string_view>

// Texts live in UTF-8; the score file and the server speak GBK (code page 936).
// A character GBK cannot hold becomes "?"; bytes that are not valid input become "?" (to GBK)
// or U+FFFD (to UTF-8). Conversion never stops early.
std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);
