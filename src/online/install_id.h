#pragma once
#include <string>

// The installation identifier of this machine: n = 0 the source text, 16 or 32 its MD5 forms,
// "ERROR" otherwise; empty when the computation fails.
std::string InstallIdentifier(int n);
