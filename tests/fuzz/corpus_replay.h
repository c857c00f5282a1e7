#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>

// Every input kept in fuzz/corpus/NAME runs through its target's checks in every test run, so an
// input that once broke a check keeps guarding the fix, without clang or libFuzzer. Each test
// binary replays the targets of the code it links: it instantiates CorpusReplay with them.
struct FuzzTarget {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};

inline void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

class CorpusReplay : public ::testing::TestWithParam<FuzzTarget> {};
