#pragma once
#include <cstdint>

// Instructions retired by this thread in user space, counted by the processor through Linux's
// perf events. Where the kernel or the machine cannot count them (a virtual machine often cannot),
// the counter is unavailable and counts nothing; run the benchmark under callgrind instead
// (scripts/selfplay_instructions.sh).
class InstructionCounter {
 public:
  InstructionCounter();
  ~InstructionCounter();
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool available() const { return fd_ >= 0; }
  void resume();
  void pause();
  std::uint64_t count() const;

 private:
  int fd_ = -1;
};
