// Hands played by the computer seats ask nothing of the heap: every string of the table is held
// inline or written within its room. The global operator new is replaced here to count, which is
// why these tests have a binary of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "console/selfplay.h"

namespace {
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignment = static_cast<std::size_t>(align);
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded)) return p;
  throw std::bad_alloc();
}

long AllocationsWhilePlaying(long hands, std::uint64_t seed) {
  const long before = allocations.load();
  const SelfPlayResult result = PlaySelfPlay(hands, seed);
  EXPECT_EQ(result.hands, hands);
  return allocations.load() - before;
}

// Setting the table up and the first hand may size its strings; the hands after it may not.
TEST(SelfPlayAllocations, HandsAfterTheFirstAllocateNothing) {
  for (const std::uint64_t seed : {1ULL, 7ULL, 2026ULL}) {
    EXPECT_EQ(AllocationsWhilePlaying(1, seed), AllocationsWhilePlaying(301, seed)) << "seed " << seed;
  }
}

// The counter sees the allocations it is to catch.
TEST(SelfPlayAllocations, CounterCountsAnAllocation) {
  const long before = allocations.load();
  int* volatile kept = new int(1);  // volatile: kept from being optimised away
  EXPECT_EQ(allocations.load() - before, 1);
  delete kept;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
