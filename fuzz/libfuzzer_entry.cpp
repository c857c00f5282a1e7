// The libFuzzer side of a target: MAJIANG_FUZZ_TARGET names the function, and a broken check
// aborts so that libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

void FuzzCheck(bool holds, std::string_view what, std::string_view detail) {
  if (holds) return;
  std::fprintf(stderr, "check failed: %.*s\n  with: %.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return MAJIANG_FUZZ_TARGET(data, size);
}
