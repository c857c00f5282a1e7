/*
 * Opens one perf event that starts disabled, and lets resume and pause switch it so that count()
 * adds up only the stretches between them. If opening fails the descriptor stays negative, the
 * switches do nothing and count() gives 0, just as on systems other than Linux.
 */
#include "instruction_counter.h"

#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

InstructionCounter::InstructionCounter() {
  perf_event_attr attr{};
  attr.type = PERF_TYPE_HARDWARE;
  attr.size = sizeof attr;
  attr.config = PERF_COUNT_HW_INSTRUCTIONS;
  attr.disabled = 1;
  attr.exclude_kernel = 1;
  attr.exclude_hv = 1;
  // Pid 0 with CPU -1 follows the calling thread on whichever CPU it runs.
  fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

InstructionCounter::~InstructionCounter() {
  if (fd_ >= 0) close(fd_);
}

void InstructionCounter::resume() {
  if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
}

void InstructionCounter::pause() {
  if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
}

std::uint64_t InstructionCounter::count() const {
  std::uint64_t n = 0;
  if (fd_ < 0 || read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 0;
  return n;
}
#else
InstructionCounter::InstructionCounter() = default;
InstructionCounter::~InstructionCounter() = default;
void InstructionCounter::resume() {}
void InstructionCounter::pause() {}
std::uint64_t InstructionCounter::count() const { return 0; }
#endif
