#pragma once
#include <string>
#include <string_view>

// Text in UTF-8 as the report and the member pages send it: each of its GBK bytes escaped.
std::string PercentEncodeGbk(std::string_view text);
